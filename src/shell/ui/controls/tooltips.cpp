/*
 * Shows one window's tooltips as a bubble inside that window. ToolTips filters the events of the
 * whole application, picks out the tooltip requests for its own window and hands the control to a
 * single ToolTipBubble, reused from control to control. The bubble takes its text from the control
 * and its place from the control's geometry and a side stored on it as a dynamic property. Leaving
 * or hiding that control dismisses the bubble, as does input or a loss of activation.
 */
#include "shell/ui/controls/tooltips.h"

#include <QApplication>
#include <QLabel>

#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {
namespace {

constexpr const char* kSideProperty = "keystrelToolTipSide";
constexpr int kGap = kSpace1_5;  // between the control and the bubble
constexpr int kPaddingX = kSpace3;
constexpr int kPaddingY = kSpace1_5;

constexpr OverlayPanelStyle kBubblePanel{kRadiusMedium, Qt::Edges(), ColourRole::Foreground,
                                         ColourRole::Foreground};
constexpr TextStyle kBubbleText{12.0, QFont::Medium, ColourRole::Background};

Qt::Edge sideOf(const QWidget* control) {
  const QVariant side = control->property(kSideProperty);
  return side.isValid() ? static_cast<Qt::Edge>(side.toInt()) : Qt::BottomEdge;
}

}  // namespace

void setToolTipSide(QWidget* control, Qt::Edge side) {
  control->setProperty(kSideProperty, static_cast<int>(side));
}

// The base is built before m_label, so the new label goes straight to Bubble and is then fetched
// back through content().
ToolTipBubble::ToolTipBubble(const Palette& palette, Motion& motion, QWidget* host)
    : Bubble(palette, motion, host, kBubblePanel, new QLabel,
             QMargins(kPaddingX, kPaddingY, kPaddingX, kPaddingY))
    , m_label(static_cast<QLabel*>(content())) {
  applyTextStyle(m_label, palette, kBubbleText);
}

QString ToolTipBubble::text() const {
  return m_label->text();
}

void ToolTipBubble::showFor(QWidget* control) {
  m_control = control;
  m_label->setText(control->toolTip());
  panel()->setAccessibleName(control->toolTip());
  showAt([this](QSize size, const QRect&) {
    // m_control is a QPointer and reads null if the control is destroyed before this function
    // runs.
    if (!m_control) return QPoint();
    const QRect around(m_control->mapTo(host(), QPoint(0, 0)), m_control->size());
    switch (sideOf(m_control)) {
      case Qt::RightEdge:
        // QRect::right() is the last column inside the rectangle: a control 40 wide at x 100 has
        // right() 139, and adding 1 gives its outer edge, 140, before the gap. bottom() needs the
        // same step below.
        return QPoint(around.right() + 1 + kGap, around.center().y() - size.height() / 2);
      case Qt::LeftEdge:
        return QPoint(around.left() - kGap - size.width(), around.center().y() - size.height() / 2);
      case Qt::TopEdge:
        return QPoint(around.center().x() - size.width() / 2, around.top() - kGap - size.height());
      case Qt::BottomEdge:
        break;
    }
    return QPoint(around.center().x() - size.width() / 2, around.bottom() + 1 + kGap);
  });
}

ToolTips::ToolTips(const Palette& palette, Motion& motion, QWidget* window)
    : QObject(window), m_palette(palette), m_motion(motion), m_window(window) {
  qApp->installEventFilter(this);
}

ToolTips::~ToolTips() {
  qApp->removeEventFilter(this);
}

ToolTipBubble* ToolTips::shown() const {
  return m_bubble && m_bubble->isOpen() ? m_bubble.data() : nullptr;
}

void ToolTips::hide() {
  if (m_bubble) m_bubble->dismiss();
}

bool ToolTips::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* control = qobject_cast<QWidget*>(watched);
      // Requests for non-widgets or for other windows break out to the base filter and go on to Qt
      // untouched.
      if (!control || !m_window || control->window() != m_window->window()) break;
      if (control->toolTip().isEmpty()) {
        hide();
        // Consuming the request stops Qt from offering it to the parent widget, whose tooltip
        // would otherwise appear over this control.
        return true;
      }
      QWidget* host = control->window();
      // A bubble is placed in its host's coordinates, so one made for another host cannot be
      // reused.
      if (!m_bubble || m_bubble->host() != host) {
        delete m_bubble;
        m_bubble = new ToolTipBubble(m_palette, m_motion, host);
      }
      m_bubble->showFor(control);
      return true;  // the system's own tooltip must not show as well
    }
    case QEvent::Leave:
    case QEvent::Hide:
      // The filter sees these events for every object, so only those of the bubble's own control
      // count.
      if (m_bubble && watched == m_bubble->control()) hide();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
      // Not limited to this window or control. The event then passes to the base filter, which
      // returns false, so the press or key still reaches its target.
      hide();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace keystrel::shell::ui
