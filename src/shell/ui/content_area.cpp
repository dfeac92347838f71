#include "shell/ui/content_area.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>

#include "shell/ui/compact_window.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/scroll_bar_style.h"

namespace keystrel::shell::ui {
namespace {

// The empty page shown while a screen is made; screen readers hear that it is busy.
class BusyPage : public QWidget, public AccessibleControl {
 public:
  BusyPage() {
    installAccessibility();
    setAccessibleName(QStringLiteral("Loading"));
  }
  QAccessible::Role accessibleRole() const override { return QAccessible::Pane; }
  void addAccessibleStates(QAccessible::State& state) const override { state.busy = true; }
};

// Room kept round a control brought into view, for its focus ring.
constexpr int kFocusMargin = kSpace2;

}  // namespace

ContentArea::ContentArea(const Palette& palette, QWidget* parent)
    : QScrollArea(parent), m_page(new QWidget) {
  // Only controls take the focus; the scrolling area itself has nothing to say.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  useThemedScrollBars(*this, palette);
  m_page->installEventFilter(this);
  auto* row = new QHBoxLayout(m_page);
  row->setSpacing(0);
  row->addWidget(new QWidget);  // an empty page to start with
  setWidget(m_page);
  // The window paints the page colour once; setWidget turns the page's own fill back on.
  viewport()->setAutoFillBackground(false);
  m_page->setAutoFillBackground(false);
  applyPadding();
  // Tab from the frame into the page passes by the scroll area, which would otherwise bring
  // only the moves within the page into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && m_page->isAncestorOf(now)) ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
  });
}

ContentArea::~ContentArea() {
  // The screens going with it may move the focus; there is no page left to scroll by then.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void ContentArea::setPage(QWidget* content) {
  QLayout* row = m_page->layout();
  QLayoutItem* item = row->takeAt(0);
  if (QWidget* old = item->widget()) {
    old->hide();  // out of sight and out of Tab's reach until it is gone
    old->deleteLater();
  }
  delete item;
  content->setMaximumWidth(kMaxPageWidth);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  row->addWidget(content);
  verticalScrollBar()->setValue(0);
}

void ContentArea::showScreen(QWidget* screen) {
  m_busy = false;
  m_screen = screen;
  setPage(screen);
  screen->show();
  focusScreen(screen);
}

bool ContentArea::focusNextPrevChild(bool next) {
  if (!QScrollArea::focusNextPrevChild(next)) return false;
  // Qt scrolls only until the control itself shows, which can leave its focus ring cut off
  // at the edge of the view.
  QWidget* focused = focusWidget();
  if (focused && m_page->isAncestorOf(focused)) {
    const QRect rect(focused->mapTo(m_page, QPoint(0, 0)), focused->size());
    const int room = kSpace2;
    ensureVisible(rect.center().x(), rect.center().y(),
                  std::min(rect.width() / 2 + room, viewport()->width() / 2),
                  std::min(rect.height() / 2 + room, viewport()->height() / 2));
  }
  return true;
}

void ContentArea::focusScreen(QWidget* screen) {
  // A screen that put the focus somewhere of its own keeps it there.
  const QWidget* focus = screen->window()->focusWidget();
  if (focus && screen->isAncestorOf(focus)) return;
  for (HeadingLabel* heading : screen->findChildren<HeadingLabel*>()) {
    if (heading->level() == HeadingLabel::kPageLevel && heading->isVisibleTo(screen)) {
      heading->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  for (QWidget* widget = screen->nextInFocusChain(); widget && screen->isAncestorOf(widget);
       widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
        widget->isVisibleTo(screen)) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  screen->setFocus(Qt::OtherFocusReason);
}

void ContentArea::showBusy() {
  auto* busy = new BusyPage;
  m_busy = true;
  m_screen = nullptr;
  setPage(busy);
  busy->show();
  busy->setFocus(Qt::OtherFocusReason);
}

void ContentArea::applyPadding() {
  const int vertical = isCompactWindow(m_window) ? kCompactPadding : kPadding;
  // The sides take exactly their padding until the page reaches its widest, then share what
  // is left, so the page stands in the middle.
  const int spare = std::max(0, m_page->width() - 2 * kSidePadding - kMaxPageWidth);
  const int left = kSidePadding + spare / 2;
  const int right = kSidePadding + spare - spare / 2;
  const QMargins margins(left, vertical, right, vertical);
  if (m_page->layout()->contentsMargins() != margins) m_page->layout()->setContentsMargins(margins);
}

void ContentArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  applyPadding();
}

void ContentArea::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (window() != m_window) {
    if (m_window) m_window->removeEventFilter(this);
    m_window = window();
    m_window->installEventFilter(this);
    // The window starts with the focus on its page, as after any move to a screen.
    if (m_screen && !m_window->focusWidget()) focusScreen(m_screen);
  }
  applyPadding();
}

bool ContentArea::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == m_window || watched == m_page) && event->type() == QEvent::Resize) applyPadding();
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace keystrel::shell::ui
