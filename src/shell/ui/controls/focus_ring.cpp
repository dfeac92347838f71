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

// The ring lies on whatever surrounds the control; its gap takes the page colour, which
// contrasts with the ring's colour in both themes.
constexpr ColourRole kRingGapRole = ColourRole::Background;

// A scroll area's page: it moves under the viewport, which clips it.
bool isScrolledPage(const QWidget& widget) {
  QWidget* viewport = widget.parentWidget();
  auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
  return area && area->viewport() == viewport;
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
  // Once the ring lives in an ancestor, that ancestor owns it, so it must go when the
  // target goes.
  connect(target, &QObject::destroyed, this, &QObject::deleteLater);
  repaintOnThemeChange(this, palette);
  adoptHost();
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
  if (!m_shape) return QRectF(m_target->rect());
  // On whole pixels, so the ring and its gap are crisp wherever a shape of fractions falls.
  const QRectF& shape = *m_shape;
  return QRectF(QPointF(std::round(shape.left()), std::round(shape.top())),
                QPointF(std::round(shape.right()), std::round(shape.bottom())));
}

QPointF FocusRing::targetOrigin() const {
  QWidget* host = parentWidget();
  if (!m_target || host == m_target) return {};
  return QPointF(m_target->mapTo(host, QPoint(0, 0)));
}

QRectF FocusRing::outline() const {
  if (!m_target) return {};
  const double reach = m_style.offset + m_style.width;
  return shapeInTarget().translated(targetOrigin()).adjusted(-reach, -reach, reach, reach);
}

QWidget* FocusRing::hostFor() const {
  // Without a parent of its own the target has no room around it; the ring then draws
  // inside the target until the target is placed somewhere.
  QWidget* host = m_target->parentWidget();
  if (!host) return m_target;
  while (!host->isWindow() && !isScrolledPage(*host) && host->parentWidget())
    host = host->parentWidget();
  return host;
}

QWidget* FocusRing::branchOfTarget() const {
  QWidget* branch = m_target;
  while (branch && branch->parentWidget() != parentWidget())
    branch = branch->parentWidget();
  return branch;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_target) followFocus(*event);
  // From the target or any ancestor up to the host.
  switch (event->type()) {
    case QEvent::ParentChange:
      adoptHost();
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

void FocusRing::followFocus(const QEvent& event) {
  switch (event.type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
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
      if (m_target->hasFocus() && !isLoneModifier(static_cast<const QKeyEvent&>(event).key()))
        setActive(true);
      break;
    case QEvent::MouseButtonPress:
      setActive(false);
      break;
    default:
      break;
  }
}

void FocusRing::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  follow();
  Q_EMIT activeChanged(active);
}

void FocusRing::adoptHost() {
  if (!m_target) return;
  QWidget* host = hostFor();
  if (parentWidget() != host) setParent(host);
  for (const QPointer<QWidget>& ancestor : std::as_const(m_watched)) {
    if (ancestor) ancestor->removeEventFilter(this);
  }
  m_watched.clear();
  // Containers may move, or be moved elsewhere, without the target moving inside them; the
  // host itself may be placed in a page or window later, where the ring then belongs.
  for (QWidget* ancestor = m_target->parentWidget(); ancestor;
       ancestor = ancestor->parentWidget()) {
    ancestor->installEventFilter(this);
    m_watched.append(ancestor);
    if (ancestor == host) break;
  }
  follow();
}

void FocusRing::follow() {
  if (!m_target) return;
  const bool wanted = m_active && m_target->isVisible();
  if (!wanted) {
    hide();
    return;
  }
  const QRect area = outline().adjusted(-1, -1, 1, 1).toAlignedRect();
  setGeometry(area);
  if (isHidden()) show();
  stackAboveTarget();
  update();
}

void FocusRing::stackAboveTarget() {
  QWidget* parent = parentWidget();
  QWidget* branch = branchOfTarget();
  if (!parent || parent == m_target || !branch) {
    raise();
    return;
  }
  // Just above the branch holding the target, so overlays stacked above it stay above.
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
  const auto band = [&](double from, double to) {
    QPainterPath path = rounded(to);
    path.addPath(rounded(from));
    path.setFillRule(Qt::OddEvenFill);
    return path;
  };
  if (inner > 0) painter.fillPath(band(0, inner), m_palette.color(kRingGapRole));
  const QColor colour = withOpacity(m_palette.color(kRingRole), m_style.opacity);
  painter.fillPath(band(inner, outer), colour);
}

}  // namespace keystrel::shell::ui
