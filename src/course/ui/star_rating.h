#pragma once

#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::course::ui {

// How big the stars are: each star's square, in pixels.
struct StarRatingStyle {
  double starPx;
};
inline constexpr StarRatingStyle kStarRatingSm{14};
inline constexpr StarRatingStyle kStarRatingMd{20};
inline constexpr StarRatingStyle kStarRatingLg{32};

// Stars earned out of three: that many filled in the star colour, the rest faint. Screen
// readers hear "2 of 3 stars".
class StarRating : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  StarRating(const shell::ui::Palette& palette, int stars,
             const StarRatingStyle& style = kStarRatingMd, QWidget* parent = nullptr);

  void setStars(int stars);
  int stars() const { return m_stars; }
  void setStyle(const StarRatingStyle& style);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  int m_stars = 0;
  StarRatingStyle m_style;
};

// One filled star in the star colour, as beside a count of stars.
class StarSymbol : public QWidget {
  Q_OBJECT

 public:
  StarSymbol(const shell::ui::Palette& palette, const StarRatingStyle& style,
             QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  StarRatingStyle m_style;
};

}  // namespace keystrel::course::ui
