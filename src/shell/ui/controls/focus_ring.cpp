#include "shell/ui/controls/focus_ring.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/colour.h"
#include "shell/ui/controls/input_modality.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

bool isLoneModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

FocusRing::FocusRing(const Palette& palette, QWidget* target, const FocusRingStyle& style)
    : QWidget(target), m_palette(palette), m_target(target), m_style(style) {
  watchInputModality();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  target->installEventFilter(this);
  // Once the ring lives beside the target, the target's parent owns it, so it must go
  // when the target goes.
  connect(target, &QObject::destroyed, this, &QObject::deleteLater);
  repaintOnThemeChange(this, palette);
  adoptTargetParent();
}

void FocusRing::setShape(const QRectF& rect, double radius) {
  m_shape = rect;
  m_radius = radius;
  follow();
}

void FocusRing::setRadius(double radius) {
  m_radius = radius;
  follow();
}

QRectF FocusRing::shapeInTarget() const {
  return m_shape.value_or(QRectF(m_target->rect()));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_target) {
    // An ancestor between the target and this ring moved: so did the target.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) follow();
    return QWidget::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
          reason == Qt::ShortcutFocusReason) {
        setActive(true);
      } else if (reason == Qt::MouseFocusReason) {
        setActive(false);
      } else if (reason == Qt::ActiveWindowFocusReason) {
        setActive(m_hadKeyboardFocus);  // the window came back: show what it showed before
      } else {
        setActive(lastInputWasKeyboard());
      }
      break;
    }
    case QEvent::FocusOut:
      m_hadKeyboardFocus = m_active;
      setActive(false);
      break;
    case QEvent::KeyPress:
      if (m_target->hasFocus() && !isLoneModifier(static_cast<QKeyEvent*>(event)->key())) {
        setActive(true);
      }
      break;
    case QEvent::MouseButtonPress:
      setActive(false);
      break;
    case QEvent::ParentChange:
      adoptTargetParent();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
      follow();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  if (!active) watchAncestors(false);
  follow();
  Q_EMIT activeChanged(active);
}

void FocusRing::adoptTargetParent() {
  // Without a parent of its own the target has no room around it; the ring then draws
  // inside the target until the target is placed somewhere.
  QWidget* home = m_target->parentWidget() ? m_target->parentWidget() : m_target.data();
  watchAncestors(false);
  if (parentWidget() != home) setParent(home);
  follow();
}

QWidget* FocusRing::roomyAncestor(const QRect& area) const {
  QWidget* home = m_target->parentWidget();
  if (!home) return m_target;
  QRect inHome = area.translated(m_target->pos());
  while (!home->rect().contains(inHome) && !home->isWindow()) {
    QWidget* up = home->parentWidget();
    if (!up) break;
    const auto* scrolled = qobject_cast<QAbstractScrollArea*>(up);
    if (scrolled && scrolled->viewport() == home) break;
    inHome.translate(home->pos());
    home = up;
  }
  return home;
}

void FocusRing::watchAncestors(bool watch) {
  for (const QPointer<QWidget>& ancestor : std::as_const(m_watched)) {
    if (ancestor) ancestor->removeEventFilter(this);
  }
  m_watched.clear();
  if (!watch || !m_target) return;
  for (QWidget* ancestor = m_target->parentWidget(); ancestor && ancestor != parentWidget();
       ancestor = ancestor->parentWidget()) {
    ancestor->installEventFilter(this);
    m_watched.append(ancestor);
  }
}

QPointF FocusRing::targetOrigin() const {
  if (parentWidget() == m_target) return {};
  return QPointF(m_target->mapTo(parentWidget(), QPoint()));
}

void FocusRing::follow() {
  if (!m_target) return;
  const bool wanted = m_active && m_target->isVisible();
  if (!wanted) {
    hide();
    return;
  }
  const QRectF shape = shapeInTarget();
  const double reach = std::ceil(m_style.offset + m_style.width) + 1.0;
  const QRect around = shape.adjusted(-reach, -reach, reach, reach).toAlignedRect();
  if (QWidget* home = roomyAncestor(around); home != parentWidget()) {
    watchAncestors(false);
    setParent(home);
    watchAncestors(true);
  }
  setGeometry(around.translated(targetOrigin().toPoint()));
  if (isHidden()) show();
  stackAboveTarget();
  update();
}

void FocusRing::stackAboveTarget() {
  QWidget* parent = parentWidget();
  if (!parent || parent == m_target) {
    raise();
    return;
  }
  // Just above the target (or its ancestor among this ring's siblings), so overlays stacked
  // above it stay above the ring.
  QWidget* branch = m_target;
  while (branch->parentWidget() && branch->parentWidget() != parent)
    branch = branch->parentWidget();
  const QObjectList& siblings = parent->children();
  const qsizetype at = siblings.indexOf(branch);
  for (qsizetype i = at + 1; i < siblings.size(); ++i) {
    auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
    if (sibling && sibling != this && !sibling->isWindow()) {
      stackUnder(sibling);
      return;
    }
  }
  raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
  if (!m_target) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF shape = shapeInTarget().translated(targetOrigin() - QPointF(pos()));
  const double inner = m_style.offset;
  const double outer = m_style.offset + m_style.width;
  // Corners follow the control's radius, widened by the distance from its edge.
  const auto rounded = [&](double grow) {
    QPainterPath path;
    const double radius = m_radius > 0 ? m_radius + grow : 0.0;
    path.addRoundedRect(shape.adjusted(-grow, -grow, grow, grow), radius, radius);
    return path;
  };
  QPainterPath ring = rounded(outer);
  ring.addPath(rounded(inner));
  ring.setFillRule(Qt::OddEvenFill);
  painter.fillPath(ring, withOpacity(m_palette.color(kRingRole), m_style.opacity));
}

}  // namespace keystrel::shell::ui
