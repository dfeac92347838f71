#pragma once

#include <QGraphicsEffect>

namespace keystrel::input::ui {

// Fades and blurs the passage while the input is away: at amount 1 the passage is drawn
// at the dimmed opacity with the full blur; at 0 the effect steps aside entirely.
class PassageDimEffect : public QGraphicsEffect {
  Q_OBJECT

 public:
  PassageDimEffect(qreal dimmedOpacity, qreal blurPx, QObject* parent = nullptr);

  void setAmount(qreal amount);
  qreal amount() const { return m_amount; }
  QRectF boundingRectFor(const QRectF& rect) const override;

 protected:
  void draw(QPainter* painter) override;

 private:
  qreal m_dimmedOpacity;
  qreal m_blurPx;
  qreal m_amount = 0;
};

}  // namespace keystrel::input::ui
