#pragma once

#include <optional>

#include <QWidget>

#include "games/game_hint_text.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
class LiveAnnouncer;
class Motion;
class Palette;
class Spring;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// The streak in the head-up display: from two in a row a pill with a flame and the number,
// which pops in at each new number; at a milestone its text rises in beside it and is
// announced. It keeps its room while hidden, so the display does not shift.
class StreakBadge : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  StreakBadge(const shell::ui::Palette& palette, shell::ui::Motion& motion,
              MilestoneText milestoneText = defaultMilestoneText, QWidget* parent = nullptr);

  void setStreak(int streak, std::optional<int> milestone);
  int streak() const { return m_streak; }
  // The milestone text on show; empty for none.
  QString milestoneText() const { return m_milestoneText; }
  shell::ui::LiveAnnouncer* announcer() const { return m_announcer; }

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double pillWidth() const;

  const shell::ui::Palette& m_palette;
  MilestoneText m_texts;
  shell::ui::Spring* m_pop;
  shell::ui::Tween* m_rise;
  shell::ui::LiveAnnouncer* m_announcer;
  shell::ui::CachedLineIcon m_flame;
  int m_streak = 0;
  std::optional<int> m_milestone;
  QString m_milestoneText;
};

}  // namespace keystrel::games::ui
