#pragma once

#include <optional>

#include <QWidget>

#include "course/course_position.h"
#include "shell/ui/line_icon.h"

class QPainter;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::course::ui {

// A round step marker: a tick when completed, a lock when locked, else the order number,
// ringed in the primary colour for the current lesson.
void paintPathMarker(QPainter& painter, const QRectF& circle, PathState state,
                     std::optional<int> number, const shell::ui::Palette& palette,
                     shell::ui::CachedLineIcon& icon);

// The column beside a step of the learning path: its marker at the top and, below it, the rail
// down to the next step, drawn as walked or not.
class PathRail : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMarkerSide = 32;

  PathRail(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  // `railWalked` is none for the last step, which has no rail.
  void setStep(PathState state, int number, std::optional<bool> railWalked);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  PathState m_state = PathState::Locked;
  int m_number = 0;
  std::optional<bool> m_railWalked;
  shell::ui::CachedLineIcon m_icon;
};

// A small marker with no number, as the path's legend shows each state.
class PathLegendMarker : public QWidget {
  Q_OBJECT

 public:
  PathLegendMarker(const shell::ui::Palette& palette, PathState state, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  PathState m_state;
  shell::ui::CachedLineIcon m_icon;
};

}  // namespace keystrel::course::ui
