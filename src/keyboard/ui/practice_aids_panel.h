#pragma once

#include <optional>

#include <QPixmap>
#include <QWidget>

#include "keyboard/key_state.h"
#include "keyboard/key_target.h"
#include "keyboard/practice_aid_settings.h"
#include "keyboard/practice_aids_layout.h"
#include "shell/ui/drawing_cache.h"

class QPainter;

namespace keystrel::shell::ui {
struct AppContext;
class PageRoom;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

// What the aids follow while typing: the hint for the next character and the key just
// pressed, until the typing screen's flash ends.
struct PracticeAidsCue {
  std::optional<KeyTarget> hint = std::nullopt;
  std::optional<QString> pressedCode = std::nullopt;
  std::optional<PressFeedback> feedback = std::nullopt;
  bool operator==(const PracticeAidsCue&) const = default;
};

class HandCaption;
class HandDrawing;
class OnScreenKeyboard;

// The keyboard and the two hands under a typing surface, as the learner's practice aids
// ask, following the hint for the next character and the key just pressed. The row takes
// the height left on the page before it would have to scroll, down to the smallest keyboard.
class PracticeAidsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit PracticeAidsPanel(shell::ui::AppContext& context, QWidget* parent = nullptr);

  // One change of everything a keystroke changes, so the keyboard looks again only once.
  void setCue(const PracticeAidsCue& cue);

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
  // Follows the practice-aid settings and the layout.
  void refresh();
  // Follows the cue; places nothing.
  void showCue();
  void placeParts();
  void paintWell(QPainter& painter);
  PracticeAidsRow rowFor(int width, std::optional<int> heightLimit) const;
  int heightFor(int width, std::optional<int> heightLimit) const;
  int captionHeight() const;
  // Follows the room the page has to spare.
  void fitToPage();

  shell::ui::AppContext& m_context;
  PracticeAidSettingsValue* m_settings;
  PracticeAidsCue m_cue;
  bool m_colorKeys = true;
  HandDrawing* m_leftHand;
  OnScreenKeyboard* m_keyboard;
  HandDrawing* m_rightHand;
  HandCaption* m_caption;
  shell::ui::PageRoom* m_room;
  std::optional<int> m_heightLimit;  // none: as tall as the width allows
  shell::ui::DrawingCache m_well;    // the sunken background, drawn once per size and theme
};

}  // namespace keystrel::keyboard::ui
