#pragma once

#include <QList>
#include <QWidget>

#include "course/next_step_panel.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::course::ui {

// One short bar per lesson of the course: the lesson on offer, those done and those ahead.
// Screen readers hear how many are done.
class CourseMarkerStrip : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  explicit CourseMarkerStrip(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setMarkers(const QList<CourseMarker>& markers, const QString& name);
  const QList<CourseMarker>& markers() const { return m_markers; }
  // The marker that is here drawn twice as wide as the others, as over an exercise.
  void setWideHere(bool wide);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  QList<CourseMarker> m_markers;
  bool m_wideHere = false;
};

}  // namespace keystrel::course::ui
