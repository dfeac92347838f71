#pragma once

#include <QPointer>
#include <QWidget>

#include "input/key_event.h"
#include "input/typing_state.h"
#include "input/ui/typing_area_style.h"
#include "input/window_key_rules.h"

namespace keystrel::shell::ui {
class Motion;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::input {
class TypingInputDriver;
}

namespace keystrel::input::ui {

class FocusPrompt;
class PassageDimEffect;
class PassageView;
class TypingInput;

// The passage a learner types: marked characters, the caret kept on the second visible
// line, the hidden input that takes the keystrokes, and the dimmed look with a prompt
// while the input is away.
class TypingArea : public QWidget {
  Q_OBJECT

 public:
  TypingArea(shell::ui::Motion& motion, const TypingAreaStyle& style, QWidget* parent = nullptr);
  ~TypingArea() override;

  void setDriver(input::TypingInputDriver* driver);
  void setState(const input::TypingState& state);
  void setLines(int lines);
  void setInstructions(const QString& instructions);
  void setStyle(const TypingAreaStyle& style);

  QWidget* input() const;
  bool isDimmed() const { return m_dimmed; }
  qreal scrollTarget() const;
  const PassageView& passage() const { return *m_passage; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void updateScroll(bool jump);
  void updateDimmed();
  void updateFontSize();
  void placeChildren();
  bool refocusFromWindow(const input::KeyEvent& key, input::KeyFocus focus);

  shell::ui::Motion& m_motion;
  PassageView* m_passage;
  TypingInput* m_input;
  FocusPrompt* m_prompt;
  PassageDimEffect* m_dimEffect;
  shell::ui::Tween* m_scroll;
  shell::ui::Tween* m_dim;
  QPointer<QWidget> m_watchedWindow;
  input::TypingStatus m_status = input::TypingStatus::Idle;
  int m_lines = 3;
  bool m_dimmed = false;
};

}  // namespace keystrel::input::ui
