#pragma once

#include <functional>

#include "progress/progress_contents.h"
#include "shell/ui/screen_page.h"

namespace keystrel::progress::ui {

class ProgressSources;
class ProgressTabList;
struct ProgressRecords;

// "Your typing progress": the four tabs over everything the program keeps, or an empty state
// before anything is kept; under either, a place at the foot for another feature's panel.
// Every part follows the records as they change anywhere.
class ProgressScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  // Makes the widget that stands at the screen's foot, parented to `parent`.
  using FooterFactory = std::function<QWidget*(shell::ui::AppContext& context, QWidget* parent)>;

  explicit ProgressScreen(shell::ui::AppContext& context, const FooterFactory& footer = {},
                          QWidget* parent = nullptr);

  // Puts the widget at the screen's foot, in place of any there before; the screen owns it.
  void setFooter(QWidget* footer);
  QWidget* footer() const { return m_footer; }

  // Null while the empty state stands.
  ProgressTabList* tabList() const { return m_tabList; }
  // The chosen tab's content; null in the empty state.
  QWidget* tabContent() const { return m_tabContent; }

 private:
  void rebuild();
  void showTab(ProgressTab tab);
  QWidget* emptyState();
  QWidget* tabs();
  QWidget* tabWidget(ProgressTab tab, const ProgressRecords& records);

  shell::ui::AppContext& m_context;
  ProgressSources* m_sources;
  QWidget* m_body = nullptr;
  QWidget* m_footerSlot;
  QWidget* m_footer = nullptr;
  ProgressTabList* m_tabList = nullptr;
  QWidget* m_tabContent = nullptr;
};

}  // namespace keystrel::progress::ui
