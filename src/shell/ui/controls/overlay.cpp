#include "shell/ui/controls/overlay.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "shell/ui/colour.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/soft_shadow.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::shell::ui {
namespace {

constexpr double kDimOpacity = 0.1;

bool canTakeFocus(const QWidget* widget) {
  return widget && widget->isVisible() && widget->isEnabled();
}

}  // namespace

// The open overlays of one host, bottom first: only the top one holds the focus.
class OverlayStack : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  QVector<Overlay*> open;

  static OverlayStack* of(QWidget* host) {
    auto* stack = host->findChild<OverlayStack*>(QString(), Qt::FindDirectChildrenOnly);
    return stack ? stack : new OverlayStack(host);
  }
};

Overlay::Overlay(const Palette& palette, Motion& motion, QWidget* host, OverlayPanel* panel,
                 double transitionMs, CubicBezier easing, OverlayKind kind)
    : QWidget(host)
    , m_palette(palette)
    , m_host(host)
    , m_kind(kind)
    , m_stack(OverlayStack::of(host))
    , m_panel(panel)
    , m_progress(new Tween(motion, transitionMs, easing, this)) {
  hide();
  setFocusPolicy(Qt::NoFocus);
  if (isPassive()) setAttribute(Qt::WA_TransparentForMouseEvents);
  m_panel->setParent(this);
  host->installEventFilter(this);
  m_panel->installEventFilter(this);
  connect(m_progress, &Tween::valueChanged, this, &Overlay::onProgress);
  connect(qApp, &QApplication::focusChanged, this, &Overlay::onFocusChanged);
  repaintOnThemeChange(this, palette);
}

Overlay::~Overlay() {
  // The contents go before QObject would drop this connection; their focus changes must
  // not reach a half-destroyed overlay.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (m_open) {
    m_open = false;
    if (m_stack) m_stack->open.removeOne(this);
    if (!isPassive()) restoreFocus();
  }
}

int Overlay::openCount(const QWidget& window) {
  const auto overlays = window.findChildren<Overlay*>();
  return static_cast<int>(std::count_if(
      overlays.begin(), overlays.end(),
      [](const Overlay* overlay) { return overlay->isOpen() && !overlay->isPassive(); }));
}

bool Overlay::isInside(const QWidget* widget) const {
  return widget && (widget == this || isAncestorOf(widget));
}

bool Overlay::isTopmost() const {
  return m_stack && !m_stack->open.isEmpty() && m_stack->open.last() == this;
}

void Overlay::open() {
  if (m_open) return;
  m_open = true;
  setGeometry(m_host->rect());
  raise();
  if (isPassive()) {
    show();
    relayout();
    m_progress->animateTo(1.0);
    Q_EMIT opened();
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  m_returnFocus = isInside(focus) ? nullptr : focus;
  m_lastFocusInside = nullptr;
  if (m_stack) m_stack->open.append(this);
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  show();
  relayout();
  focusInside();
  m_progress->animateTo(1.0);
  Q_EMIT opened();
}

void Overlay::dismiss() {
  if (!m_open) return;
  m_open = false;
  if (!isPassive()) {
    if (m_stack) m_stack->open.removeOne(this);
    // Clicks already reach the window again while the overlay fades away.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    restoreFocus();
  }
  m_progress->animateTo(0.0);
  Q_EMIT dismissed();
}

void Overlay::restoreFocus() {
  if (canTakeFocus(m_returnFocus) && returnsFocusTo(*m_returnFocus)) {
    m_returnFocus->setFocus(Qt::OtherFocusReason);
  } else if (m_stack && !m_stack->open.isEmpty()) {
    m_stack->open.last()->focusInside();
  } else if (isInside(QApplication::focusWidget())) {
    QApplication::focusWidget()->clearFocus();
  }
  m_returnFocus = nullptr;
}

QWidget* Overlay::firstTabStop() const {
  for (QWidget* widget = m_panel->nextInFocusChain(); widget != m_panel;
       widget = widget->nextInFocusChain()) {
    if (!m_panel->isAncestorOf(widget)) break;  // the panel's descendants follow it in the chain
    if (canTakeFocus(widget) && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
      return widget;
  }
  // Widgets added later may sit elsewhere in the chain.
  const auto children = m_panel->findChildren<QWidget*>();
  for (QWidget* widget : children) {
    if (canTakeFocus(widget) && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
      return widget;
  }
  return nullptr;
}

void Overlay::focusInside() {
  QWidget* target = nullptr;
  if (canTakeFocus(m_lastFocusInside) && isInside(m_lastFocusInside)) {
    target = m_lastFocusInside;
  } else if (canTakeFocus(m_initialFocus) && isInside(m_initialFocus)) {
    target = m_initialFocus;
  } else {
    target = firstTabStop();
  }
  // With nothing to focus, the panel itself holds the focus so keys stay with the overlay.
  if (!target) target = m_panel;
  m_refocusing = true;
  target->setFocus(Qt::OtherFocusReason);
  m_refocusing = false;
  m_lastFocusInside = target;
}

void Overlay::onFocusChanged(QWidget*, QWidget* now) {
  if (!m_open || !isTopmost() || m_refocusing || !now) return;
  if (isInside(now)) {
    m_lastFocusInside = now;
    return;
  }
  // Another top-level window (such as the system file chooser) may take the focus.
  if (now->window() != window()) return;
  focusInside();
}

bool Overlay::focusNextPrevChild(bool next) {
  if (!m_open) return QWidget::focusNextPrevChild(next);
  QWidget* start = QApplication::focusWidget();
  if (!isInside(start)) start = m_panel;
  // The focus chain is a ring through the whole window; walking it and passing over what is
  // outside wraps round within the overlay.
  QWidget* widget = start;
  do {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    if (isInside(widget) && widget != this && canTakeFocus(widget) &&
        (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) {
      widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  } while (widget != start);
  return true;
}

bool Overlay::event(QEvent* event) {
  // Shortcuts of the window behind must not fire: claiming every shortcut key here turns
  // it into an ordinary key press inside the overlay.
  if (event->type() == QEvent::ShortcutOverride && m_open && !isPassive()) {
    event->accept();
    return true;
  }
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu: {
      // Whatever the overlay's contents leave unhandled must not reach the window behind.
      QWidget::event(event);
      event->accept();
      return true;
    }
    default:
      return QWidget::event(event);
  }
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_host && event->type() == QEvent::Resize) {
    setGeometry(m_host->rect());
    relayout();
  } else if (watched == m_host && event->type() == QEvent::ChildAdded && isTopmost()) {
    // Whatever the host gains while overlays are open (a new screen, a notice) goes
    // beneath them, in their order.
    for (Overlay* overlay : std::as_const(m_stack->open))
      overlay->raise();
  } else if (watched == m_panel && event->type() == QEvent::LayoutRequest) {
    relayout();
  }
  return QWidget::eventFilter(watched, event);
}

void Overlay::relayout() {
  const QRect geometry = panelGeometry(rect(), m_progress->value());
  if (geometry.size() != m_panel->size()) m_shadow = QImage();
  m_panel->setGeometry(geometry);
  update();
}

void Overlay::onProgress(double progress) {
  relayout();
  progressChanged(progress);
  if (progress <= 0.0 && !m_open) {
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents, isPassive());
  }
}

void Overlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double progress = m_progress->value();
  if (m_kind == OverlayKind::Dimmed) {
    painter.fillRect(rect(), withOpacity(Qt::black, kDimOpacity * progress));
  }

  const QRect panel = m_panel->geometry();
  if (panel.isEmpty()) return;
  if (m_shadow.isNull())
    m_shadow = softShadow(panel.size(), m_panel->style().radius, devicePixelRatioF());
  painter.setOpacity(progress);
  painter.drawImage(panel.topLeft() - QPoint(kSoftShadowMargin, kSoftShadowMargin), m_shadow);
}

void Overlay::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_open &&
      m_closesOnEscape) {
    dismiss();
  }
  // Keys that nothing inside wanted stop here rather than reach the window behind.
  event->accept();
}

void Overlay::mousePressEvent(QMouseEvent* event) {
  if (m_open && m_closesOnOutsideClick &&
      !m_panel->geometry().contains(event->position().toPoint()))
    dismiss();
  event->accept();
}

}  // namespace keystrel::shell::ui

#include "overlay.moc"
