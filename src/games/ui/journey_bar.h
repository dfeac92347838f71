#pragma once

#include <QWidget>

#include "games/rocket_view.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// A stage flight's way to its destination along the foot of the play area: the fill, a dot per
// checkpoint (the last with a flag) and their names; read as a progress bar.
class JourneyBar : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  JourneyBar(const shell::ui::Palette& palette, shell::ui::Motion& motion,
             QWidget* parent = nullptr);

  void setJourney(const RocketJourney& journey);
  const RocketJourney& journey() const { return m_journey; }
  // The fill drawn now, 0 to 1, moving to the journey's progress.
  double shownProgress() const;

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::ProgressBar; }
  std::optional<shell::ui::AccessibleValue> accessibleValue() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::Tween* m_fill;
  RocketJourney m_journey;
};

}  // namespace keystrel::games::ui
