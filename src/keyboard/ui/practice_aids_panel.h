#pragma once

#include <optional>

#include <QPixmap>
#include <QWidget>

#include "keyboard/key_state.h"
#include "keyboard/key_target.h"
#include "shell/ui/drawing_cache.h"

class QPainter;

namespace keystrel::shell::ui {
struct AppContext;
}
namespace keystrel::typing {
class TestSettingsValue;
}

namespace keystrel::keyboard::ui {

class HandCaption;
class HandDrawing;
class OnScreenKeyboard;

// The keyboard and the two hands under a typing surface, as the learner's practice aids
// ask, following the hint for the next character and the key just pressed.
class PracticeAidsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit PracticeAidsPanel(shell::ui::AppContext& context, QWidget* parent = nullptr);

  void setHint(const std::optional<KeyTarget>& hint);
  // The key just pressed, until the typing screen's flash ends.
  void setPressed(const std::optional<QString>& code, std::optional<PressFeedback> feedback);

  OnScreenKeyboard* keyboard() const { return m_keyboard; }
  HandDrawing* leftHand() const { return m_leftHand; }
  HandDrawing* rightHand() const { return m_rightHand; }
  HandCaption* caption() const { return m_caption; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void placeParts();
  void paintWell(QPainter& painter);

  shell::ui::AppContext& m_context;
  typing::TestSettingsValue* m_settings;
  std::optional<KeyTarget> m_hint;
  std::optional<QString> m_pressedCode;
  std::optional<PressFeedback> m_feedback;
  HandDrawing* m_leftHand;
  OnScreenKeyboard* m_keyboard;
  HandDrawing* m_rightHand;
  HandCaption* m_caption;
  shell::ui::DrawingCache m_well;  // the sunken background, drawn once per size and theme
};

}  // namespace keystrel::keyboard::ui
