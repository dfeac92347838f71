/*
 * Measures the height left over in the nearest enclosing scroll area and signals when it may have
 * changed. findPage locates the area and moves the event filters to its viewport and page; it runs
 * again when the widget is shown or gets a new parent. The figure is not stored: spare() works it
 * out on each call.
 */
#include "shell/ui/page_room.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace keystrel::shell::ui {

PageRoom::PageRoom(QWidget* inside) : QObject(inside), m_inside(inside) {
  inside->installEventFilter(this);
  findPage();
}

void PageRoom::findPage() {
  QScrollArea* found = nullptr;
  for (QWidget* w = m_inside->parentWidget(); w && !found; w = w->parentWidget())
    found = qobject_cast<QScrollArea*>(w);
  // Being below a scroll area is not enough: a widget in its corner, for example, is outside the
  // page that scrolls.
  if (found && found->widget() && !found->widget()->isAncestorOf(m_inside)) found = nullptr;
  if (found == m_area) return;
  for (QObject* watched : {m_viewport.data(), m_page.data()}) {
    if (watched) watched->removeEventFilter(this);
  }
  m_area = found;
  m_viewport = found ? found->viewport() : nullptr;
  m_page = found ? found->widget() : nullptr;
  for (QObject* watched : {m_viewport.data(), m_page.data()}) {
    if (watched) watched->installEventFilter(this);
  }
}

std::optional<int> PageRoom::spare() const {
  if (!m_area || !m_area->widget()) return std::nullopt;
  QWidget* page = m_area->widget();
  // A size just changed below reaches each layout above one event later; until then the page
  // would report its old height, and a fit made from that overshoots and swings for ever.
  for (QWidget* w = m_inside->parentWidget(); w; w = w->parentWidget()) {
    if (w->layout()) w->layout()->activate();
    if (w == page) break;
  }
  // Where text wraps, the height needed depends on the width, so the page is asked for its height
  // at the present width.
  const int height =
      page->hasHeightForWidth() ? page->heightForWidth(page->width()) : page->sizeHint().height();
  // A view 600 high with a page that needs 650 gives -50.
  return m_area->viewport()->height() - height;
}

bool PageRoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_inside) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
      findPage();
      Q_EMIT changed();
    }
  } else if (watched && (watched == m_viewport.data() || watched == m_page.data())) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) Q_EMIT changed();
  }
  // Events are only observed here; false lets them go on to their receiver.
  return false;
}

}  // namespace keystrel::shell::ui
