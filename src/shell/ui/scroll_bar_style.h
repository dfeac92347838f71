#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;

namespace keystrel::shell::ui {

class Palette;

// Scroll bars in the theme's colours: a rounded thumb on a clear track, without arrow
// buttons, whatever style the system would give them.
class ScrollBarStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kExtent = 12;
  static constexpr int kThumbInset = 3;  // the thumb is thinner than the bar
  static constexpr int kMinimumThumb = 32;
  static constexpr double kThumbOpacity = 0.45;
  static constexpr double kPressedThumbOpacity = 0.7;

  explicit ScrollBarStyle(const Palette& palette);

  // The thumb's colour, over what lies behind the bar.
  QColor thumbColour(bool pressed) const;

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  const Palette& m_palette;
};

// Gives the area's scroll bars the theme's look, now and at every theme change.
void useThemedScrollBars(QAbstractScrollArea& area, const Palette& palette);

}  // namespace keystrel::shell::ui
