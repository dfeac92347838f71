/*
 * Keeps the sidebar and top bar in step with Navigation and swaps the screen between them. A
 * choice in the sidebar goes to Navigation, whose placeChanged comes back to showPlace; that
 * updates the surroundings at once, then shows the screen directly or after a busy view.
 * applySidebar works out whether the sidebar is open from the current screen, the stored
 * preference and an override held here, so it runs again when one of them changes. The edge tab is
 * in no layout, so it is placed by hand and moved to the end of the focus order.
 */
#include "shell/ui/frame.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/tooltips.h"
#include "shell/ui/saving_notice.h"
#include "shell/ui/screen_registry.h"
#include "shell/ui/sidebar.h"
#include "shell/ui/top_bar.h"

namespace keystrel::shell::ui {

Frame::Frame(AppContext& context, const ScreenRegistry& screens, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_sidebar(new Sidebar(context.palette, context.motion, this))
    , m_topBar(new TopBar(context.palette, context.theme, context.motion, this))
    , m_savingNotice(new SavingNotice(context.records, context.palette, this))
    , m_content(new ContentArea(context.palette, this))
    , m_deferred(context.timers) {
  new ToolTips(context.palette, context.motion, this);
  auto* main = new QVBoxLayout;
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(m_topBar);
  main->addWidget(m_savingNotice);
  auto* contentRow = new QHBoxLayout;
  contentRow->setContentsMargins(0, 0, 0, 0);
  contentRow->setSpacing(0);
  contentRow->addWidget(m_content, 1);
  // The strip for the edge tab: beside the content, so its scroll bar is never under the tab.
  contentRow->addSpacing(ContentArea::kKeyboardTabRoom);
  main->addLayout(contentRow, 1);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(m_sidebar);
  row->addLayout(main, 1);

  connect(m_sidebar, &Sidebar::chosen, this,
          [this](ScreenId screen) { m_context.navigation.navigate(screen); });
  connect(m_topBar, &TopBar::toggleSidebar, this, &Frame::toggleSidebar);
  connect(&context.navigation, &Navigation::placeChanged, this, &Frame::showPlace);
  connect(&context.preferences, &InterfacePreferencesValue::changed, this,
          [this] { applySidebar(true); });

  // Set without animation first, so the animated applySidebar inside showPlace finds the sidebar
  // already in place.
  applySidebar(false);
  showPlace(context.navigation.place(), true);
}

void Frame::setEdgeTab(QWidget* tab) {
  // The frame owns the tab, so the former one is deleted; null just removes it.
  delete m_edgeTab;
  m_edgeTab = tab;
  if (!tab) return;
  tab->setParent(this);
  tab->show();
  placeEdgeTab();
  keepEdgeTabLast();
}

bool Frame::focusNextPrevChild(bool next) {
  // Screens make controls as they go (a fresh typing area for each attempt), and each joins
  // the focus chain after the tab.
  keepEdgeTabLast();
  return QWidget::focusNextPrevChild(next);
}

void Frame::keepEdgeTabLast() {
  if (!m_edgeTab || !(m_edgeTab->focusPolicy() & Qt::TabFocus)) return;
  // Tab follows the frame as it is read: sidebar, top bar, page, then the tab over its edge.
  QWidget* last = nullptr;
  // The focus chain is a ring through the whole window, so the walk ends on coming back to its
  // start. `last` becomes the frame's final Tab stop, leaving out the edge tab and its own
  // children.
  QWidget* start = window();
  for (QWidget* each = start->nextInFocusChain(); each && each != start;
       each = each->nextInFocusChain()) {
    if (each != m_edgeTab && isAncestorOf(each) && !m_edgeTab->isAncestorOf(each) &&
        (each->focusPolicy() & Qt::TabFocus))
      last = each;
  }
  // Left alone when the tab already follows, as this runs on each focus move.
  if (last && last->nextInFocusChain() != m_edgeTab) QWidget::setTabOrder(last, m_edgeTab);
}

void Frame::resizeEvent(QResizeEvent*) {
  placeEdgeTab();
}

void Frame::placeEdgeTab() {
  if (!m_edgeTab) return;
  const QSize size = m_edgeTab->sizeHint().expandedTo(m_edgeTab->minimumSize());
  // Against the right edge and centred in height: a tab 100 high in a frame of 600 starts at 250.
  m_edgeTab->setGeometry(width() - size.width(), (height() - size.height()) / 2, size.width(),
                         size.height());
  // Keeps the tab above its sibling widgets, which it may overlap.
  m_edgeTab->raise();
}

void Frame::showPlace(const ScreenPlace& place, bool fresh) {
  const ScreenDefinition& screen = screenById(place.screen);
  m_sidebar->setCurrent(topLevelScreen(place.screen));
  m_topBar->setArea(screen.area);
  applySidebar(true);
  // A change that is not fresh keeps the screen on show; only the surroundings above are updated.
  if (!fresh && m_content->currentScreen()) return;

  // `m_made` holds ids, not widgets: a screen seen before is built again, only without the busy
  // view first.
  if (isCoreScreen(place.screen) || m_made.contains(place.screen)) {
    showScreenOf(place);
    return;
  }
  m_content->showBusy();
  // Made from the event loop, so the busy view shows meanwhile.
  m_deferred.start(0, [this, place] {
    // The learner may have moved on meanwhile.
    if (screenKey(place) == screenKey(m_context.navigation.place())) showScreenOf(place);
  });
}

void Frame::showScreenOf(const ScreenPlace& place) {
  m_made.insert(place.screen);
  // When the build gives null, the content stays as it was.
  if (QWidget* screen = m_screens.build(place, m_context)) m_content->showScreen(screen);
  keepEdgeTabLast();
}

void Frame::applySidebar(bool animate) {
  const ScreenDefinition& screen = screenById(m_context.navigation.place().screen);
  const bool open = sidebarOpen(screen, m_context.preferences.prefs().sidebarCollapsed, m_override);
  // Without animation the sidebar is set even if it already has the wanted state.
  if (open != m_sidebar->isOpen() || !animate) m_sidebar->setOpen(open, animate);
  m_topBar->setSidebarOpen(open);
}

void Frame::toggleSidebar() {
  const SidebarToggle toggle =
      shell::toggleSidebar(screenById(m_context.navigation.place().screen), m_sidebar->isOpen());
  // Stored before the preferences change, because their signal runs applySidebar, which reads the
  // override.
  m_override = toggle.override;
  // Has a value only when the rule makes the toggle a lasting choice; otherwise the override alone
  // carries it.
  if (toggle.storeCollapsed) {
    m_context.preferences.update([collapsed = *toggle.storeCollapsed](InterfacePreferences prefs) {
      prefs.sidebarCollapsed = collapsed;
      return prefs;
    });
  }
  // Needed when nothing was stored, since no preference signal comes then.
  applySidebar(true);
}

}  // namespace keystrel::shell::ui
