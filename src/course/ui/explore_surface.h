#pragma once

#include <optional>

#include <QWidget>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/window_keys.h"

class QLabel;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class FocusRing;
class LiveAnnouncer;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

class PoppingKeyCap;

// The input laid over the explore surface: it takes the focus so the keys the learner presses
// reach the surface, and holds no text.
class ExploreInput : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  explicit ExploreInput(QWidget* parent = nullptr);
  QAccessible::Role accessibleRole() const override { return QAccessible::EditableText; }
};

// Where a learner presses any key to see the finger that presses it: a dashed area with the
// key lit in its finger's colour and a line or two about it.
class ExploreSurface : public QWidget {
  Q_OBJECT

 public:
  // Hears the window's key-downs while the surface is shown; true when it took the key.
  ExploreSurface(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                 shell::ui::WindowKeyHandler onKey, QWidget* parent = nullptr);

  // What to show for the explored key; a new press count pops the cap again.
  void show(const std::optional<QString>& exploredKey, int pressCount,
            const keyboard::KeyboardLayout& layout);

  ExploreInput* input() const { return m_input; }
  const PoppingKeyCap& cap() const { return *m_cap; }
  bool showsCap() const;
  QString fingerLine() const;
  QString message() const;
  QString tryLine() const;
  QString lastAnnouncement() const;

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  ExploreInput* m_input;
  shell::ui::FocusRing* m_ring;
  PoppingKeyCap* m_cap;
  QLabel* m_finger;
  QLabel* m_message;
  QLabel* m_try;
  shell::ui::LiveAnnouncer* m_announcer;
  int m_shownPresses = -1;
};

}  // namespace keystrel::course::ui
