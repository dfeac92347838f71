/*
 * Paints a cover as two layers, a still scene and a mover on top, both fetched as shared pictures.
 * Hovering only runs a tween, whose changes repaint the widget with the mover's picture drawn a
 * few pixels up or down, so the art itself doesn't depend on the hover state.
 */
#include "games/ui/play_cover.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/radii.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::games::ui {
namespace {

constexpr double kShiftMs = 300;

}  // namespace

PlayCover::PlayCover(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                     PlayCoverKind kind, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_kind(kind)
    , m_shift(new shell::ui::Tween(motion, kShiftMs, shell::kEase, this)) {
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(m_shift, &shell::ui::Tween::valueChanged, this, qOverload<>(&QWidget::update));
  shell::ui::repaintOnThemeChange(this, palette);
}

void PlayCover::setHovered(bool hovered) {
  // Under reduced motion the target stays 0 even while hovered, so the mover keeps its resting
  // place.
  m_shift->animateTo(hovered && !m_motion.reducedMotion() ? 1.0 : 0.0);
}

double PlayCover::shift() const {
  return m_shift->value() * kHoverShiftPx;
}

void PlayCover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The card's rounded top corners show through.
  QPainterPath clip;
  const QRectF area(rect());
  const double r = shell::ui::kRadiusExtraLarge;
  // The rounded rectangle reaches r px below the widget, which puts its lower corners out of
  // sight: the top corners are cut round and the bottom edge stays square.
  clip.addRoundedRect(area.adjusted(0, 0, 0, r), r, r);
  painter.setClipPath(clip);
  const auto kind = QStringView(m_kind == PlayCoverKind::Garden ? u"garden" : u"space");
  // The colours are painted into the pictures, so the theme belongs in the key; without it a theme
  // change could bring back a picture in the old colours.
  const double theme = static_cast<double>(m_palette.theme());
  const QSizeF size(this->size());
  const QPixmap scene = shell::ui::sharedDrawing(
      shell::ui::DrawingKey(u"play-cover").add(kind).add(theme), this->size(), devicePixelRatioF(),
      [&](QPainter& p) { paintCoverScene(p, m_kind, size, m_palette); });
  painter.drawPixmap(0, 0, scene);
  const QPixmap mover = shell::ui::sharedDrawing(
      shell::ui::DrawingKey(u"play-cover-mover").add(kind).add(theme), this->size(),
      devicePixelRatioF(), [&](QPainter& p) { paintCoverMover(p, m_kind, size, m_palette); });
  // The key falls towards the rabbit; the rocket climbs.
  const double direction = m_kind == PlayCoverKind::Garden ? 1.0 : -1.0;
  // y grows downwards: with the tween at 0.5 the key sits 4 px lower and the rocket 4 px higher.
  painter.drawPixmap(QPointF(0, direction * shift()), mover);
}

}  // namespace keystrel::games::ui
