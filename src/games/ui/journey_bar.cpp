/*
 * Draws a flight's progress as a filled track with a dot and a name for each checkpoint. New data
 * enters through setJourney, which stores it, moves the tween and updates the accessible name and
 * value. The tween's changes schedule repaints, and paintEvent takes the fill from the tween but
 * the dots and names from the stored journey. Screen readers therefore hear the new progress at
 * once, while the drawn fill may still be on its way there.
 */
#include "games/ui/journey_bar.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "games/rocket_space_palette.h"
#include "games/ui/game_palette.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::games::ui {
namespace {

using namespace shell::ui;

constexpr double kFillMs = 500;
constexpr double kTrackHeight = 6;
constexpr double kDotRadius = 6;
constexpr double kNamePx = 12;

}  // namespace

JourneyBar::JourneyBar(const Palette& palette, Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_fill(new Tween(motion, kFillMs, shell::kEaseOut, this)) {
  installAccessibility();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(m_fill, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
  repaintOnThemeChange(this, palette);
}

void JourneyBar::setJourney(const RocketJourney& journey) {
  if (journey == m_journey) return;
  // Has to be worked out before m_journey is overwritten. Dots and names don't depend on the
  // tween, so a change in them needs its own repaint even when the progress stays the same.
  const bool passedChanged = journey.passed != m_journey.passed || journey.names != m_journey.names;
  m_journey = journey;
  // The comparison is with the drawn fill, not the last target: a fill at 0.8 jumps back to 0, but
  // one that has only reached 0.3 still runs forward when the target drops from 0.6 to 0.5.
  if (journey.progress < m_fill->value())
    m_fill->jumpTo(journey.progress);
  else
    m_fill->animateTo(journey.progress);
  renameForScreenReaders(this, journeyLabel(journey));
  notifyValueChange(this, std::round(journey.progress * 100));
  if (passedChanged) update();
}

double JourneyBar::shownProgress() const {
  return m_fill->value();
}

QSize JourneyBar::sizeHint() const {
  return {240, static_cast<int>(kDotRadius * 2 + kSpace1 + kNamePx * 1.5)};
}

std::optional<AccessibleValue> JourneyBar::accessibleValue() const {
  return AccessibleValue{0, 100, std::round(m_journey.progress * 100), 0};
}

void JourneyBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor star = gameColour(m_palette, SpaceColour::Star);
  const QColor fill = m_palette.color(shell::ColourRole::Star);
  // The extra pixel holds the outer half of the dots' 2 px outline, so the last dot, centred on
  // the track's right end, isn't cut off.
  const double left = kDotRadius + 1;
  const double right = width() - kDotRadius - 1;
  const double track = right - left;
  const double y = kDotRadius + 1;

  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(star, 0.18));
  painter.drawRoundedRect(QRectF(left, y - kTrackHeight / 2, track, kTrackHeight), 3, 3);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(left, y - kTrackHeight / 2, track * shownProgress(), kTrackHeight),
                          3, 3);

  QFont font = fontAtSize(TextFamily::Interface, kNamePx, QFont::Medium);
  painter.setFont(font);
  const int count = static_cast<int>(m_journey.names.size());
  for (int i = 0; i < count; ++i) {
    // Checkpoints are evenly spaced and none sits at the start: four names give dots at 25, 50, 75
    // and 100 %. Without names the loop doesn't run, so count is never a zero divisor.
    const double x = left + track * (i + 1) / count;
    const bool passed = i < m_journey.passed;
    painter.setPen(QPen(passed ? fill : withOpacity(star, 0.5), 2));
    painter.setBrush(passed ? fill : gameColour(m_palette, SpaceColour::SpaceBottom));
    painter.drawEllipse(QPointF(x, y), kDotRadius, kDotRadius);
    if (i == count - 1) {
      // A small flag in the destination's dot.
      QPainterPath flag({x - 1.5, y + 3});
      flag.lineTo(x - 1.5, y - 3.5);
      flag.lineTo(x + 3, y - 2);
      flag.lineTo(x - 1.5, y - 0.5);
      painter.setPen(QPen(passed ? gameColour(m_palette, SpaceColour::Line) : star, 1.2));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(flag);
    }
    const QString& name = m_journey.names.at(i);
    const double textWidth = painter.fontMetrics().horizontalAdvance(name);
    // The last name ends at its dot's right edge, since centring it could run past the widget; the
    // others are centred, and drawText below keeps a wide first name from starting left of 0.
    const double textLeft = i == count - 1 ? x + kDotRadius - textWidth : x - textWidth / 2;
    painter.setPen(withOpacity(star, passed ? 1 : 0.7));
    painter.drawText(QPointF(std::max(0.0, textLeft), y + kDotRadius + kSpace1 + kNamePx), name);
  }
}

}  // namespace keystrel::games::ui
