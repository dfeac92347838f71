#pragma once

#include <optional>

#include <QPointer>
#include <QSet>
#include <QWidget>

#include "core/timer_group.h"
#include "shell/screens.h"
#include "shell/sidebar_rule.h"

namespace keystrel::shell::ui {

struct AppContext;
class ContentArea;
class SavingNotice;
class ScreenRegistry;
class Sidebar;
class TopBar;

// What surrounds every screen: the sidebar, the top bar, the saving notice and the content
// area. Built once the records are loaded; only the content changes as the learner moves.
class Frame : public QWidget {
  Q_OBJECT

 public:
  Frame(AppContext& context, const ScreenRegistry& screens, QWidget* parent = nullptr);

  Sidebar* sidebar() const { return m_sidebar; }
  TopBar* topBar() const { return m_topBar; }
  SavingNotice* savingNotice() const { return m_savingNotice; }
  ContentArea* content() const { return m_content; }
  // A tab kept at the middle of the right edge, over the strip the content leaves free.
  void setEdgeTab(QWidget* tab);
  QWidget* edgeTab() const { return m_edgeTab; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void showPlace(const ScreenPlace& place, bool fresh);
  void showScreenOf(const ScreenPlace& place);
  void applySidebar(bool animate);
  void toggleSidebar();
  void placeEdgeTab();
  void keepEdgeTabLast();

  AppContext& m_context;
  const ScreenRegistry& m_screens;
  Sidebar* m_sidebar;
  TopBar* m_topBar;
  SavingNotice* m_savingNotice;
  ContentArea* m_content;
  QPointer<QWidget> m_edgeTab;
  std::optional<SidebarOverride> m_override;
  QSet<ScreenId> m_made;  // screens already made once appear at once after that
  core::TimerGroup m_deferred;
};

}  // namespace keystrel::shell::ui
