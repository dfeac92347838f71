/*
 * Draws the score and the hearts by hand in widgets that also carry a spoken name. A setter stores
 * its value, renames the widget for screen readers and asks for a repaint; the score also starts a
 * spring whose falling value drives both the size and the colour of its number. The size hints
 * repeat the fonts, gaps and heart size used in painting, so the two have to change together.
 */
#include "games/ui/hud_parts.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "games/catch_screen_texts.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/spring.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

constexpr shell::SpringShape kPopSpring{480, 20, 1};
constexpr double kPopScale = 0.3;  // how much larger the number starts
constexpr int kHeartPx = 18;
const QString kScoreLabel = QStringLiteral("Score");

QPainterPath heartPath(const QRectF& box) {
  const double w = box.width();
  const double h = box.height();
  // Runs from the bottom tip up the left side to the notch, then back down the right. The right
  // half's control points mirror the left's: 0.15 and 0.85 of the width, -0.1 and 1.1.
  QPainterPath path(QPointF(box.left() + w / 2, box.top() + h * 0.95));
  path.cubicTo(box.left() - w * 0.1, box.top() + h * 0.5, box.left() + w * 0.15,
               box.top() - h * 0.1, box.left() + w / 2, box.top() + h * 0.28);
  path.cubicTo(box.left() + w * 0.85, box.top() - h * 0.1, box.left() + w * 1.1,
               box.top() + h * 0.5, box.left() + w / 2, box.top() + h * 0.95);
  return path;
}

}  // namespace

ScoreFigure::ScoreFigure(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                         QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_pop(new shell::ui::Spring(motion, kPopSpring, 0.001, this)) {
  installAccessibility();
  // Set directly, because setScore(0) would return early with the score already 0.
  setAccessibleName(QStringLiteral("Score 0"));
  connect(m_pop, &shell::ui::Spring::valueChanged, this, [this] { update(); });
  shell::ui::repaintOnThemeChange(this, palette);
}

void ScoreFigure::setScore(int score) {
  // An unchanged score neither pops nor gets a new name.
  if (score == m_score) return;
  m_score = score;
  shell::ui::renameForScreenReaders(this, QStringLiteral("Score %1").arg(score));
  m_pop->animateFrom(1, 0);
  update();
}

double ScoreFigure::popScale() const {
  // A spring swinging below 0 can't shrink the number under its normal size: 1 gives 1.3, 0.5
  // gives 1.15 and -0.1 gives 1.
  return 1 + kPopScale * std::max(0.0, m_pop->value());
}

QSize ScoreFigure::sizeHint() const {
  const QFontMetrics label(shell::ui::fontFor(shell::ui::kHintText));
  const QFontMetrics value(shell::ui::fontFor(shell::ui::kHeadingText));
  // Room for five digits at rest, so the hint stays the same as the score grows.
  return {label.horizontalAdvance(kScoreLabel) + shell::ui::kSpace2 +
              value.horizontalAdvance(QStringLiteral("00000")),
          value.height()};
}

void ScoreFigure::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont labelFont = shell::ui::fontFor(shell::ui::kHintText);
  painter.setFont(labelFont);
  painter.setPen(shell::ui::colourFor(m_palette, shell::ui::kHintText));
  const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(kScoreLabel);
  painter.drawText(QRect(0, 0, labelWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   kScoreLabel);
  const double pop = popScale() - 1;
  const QRectF valueBox(labelWidth + shell::ui::kSpace2, 0,
                        width() - labelWidth - shell::ui::kSpace2, height());
  // With the origin at the middle of the number's left edge, it grows to the right and equally up
  // and down, and never towards the label.
  painter.translate(valueBox.left(), valueBox.center().y());
  painter.scale(1 + pop, 1 + pop);
  painter.setFont(shell::ui::fontFor(shell::ui::kHeadingText));
  // Dividing by kPopScale turns the pop's 0 to 0.3 back into a share from 0 to 1.
  painter.setPen(shell::ui::mixed(m_palette.color(ColourRole::Foreground),
                                  m_palette.color(ColourRole::Primary), pop / kPopScale));
  painter.drawText(QRectF(0, -valueBox.height() / 2, valueBox.width(), valueBox.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, QString::number(m_score));
}

LivesHearts::LivesHearts(const shell::ui::Palette& palette, HeartColour heartColour,
                         QWidget* parent)
    : QWidget(parent), m_palette(palette), m_heartColour(heartColour) {
  installAccessibility();
  // Goes through the setter so that the widget has its spoken name from the start.
  setLives(3);
  shell::ui::repaintOnThemeChange(this, palette);
}

void LivesHearts::setLives(int lives) {
  // Not clamped: above 3 all the hearts are filled, at 0 or below none, while the label gets the
  // number as given.
  m_lives = lives;
  shell::ui::renameForScreenReaders(this, livesLabel(lives));
  update();
}

QSize LivesHearts::sizeHint() const {
  return {3 * kHeartPx + 2 * shell::ui::kSpace1, kHeartPx};
}

void LivesHearts::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor heart = m_heartColour(m_palette);
  const double top = (height() - kHeartPx) / 2.0;
  for (int i = 0; i < 3; ++i) {
    // 1.5 px in on each side, which leaves 15 of the 18 for the shape and room for its outline.
    const QRectF box(i * (kHeartPx + shell::ui::kSpace1) + 1.5, top + 1.5, kHeartPx - 3,
                     kHeartPx - 3);
    painter.setPen(QPen(heart, 1.5));
    painter.setBrush(i < m_lives ? QBrush(heart) : QBrush(Qt::NoBrush));
    painter.drawPath(heartPath(box));
  }
}

}  // namespace keystrel::games::ui
