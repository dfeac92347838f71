/*
 * Keeps a list of tabs, one per course part, in step with the panel of the chosen part. Clicks,
 * key moves and the constructor's first choice all go through select, which sets the checked tab,
 * the Tab stop and the panel. m_selected indexes both m_tabs and courseParts, so the two must keep
 * the same order and length.
 */
#include "course/ui/curriculum_tabs.h"

#include <QVBoxLayout>

#include "course/course_parts.h"
#include "course/ui/curriculum_part_panel.h"
#include "course/ui/curriculum_tab.h"
#include "course/ui/side_by_side.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/spacing.h"

namespace keystrel::course::ui {
namespace {

// Below this width the tabs stand above the panel.
constexpr int kSideBySideWidth = 600;

// The list that holds the tabs, as screen readers know it.
class TabList : public QWidget, public shell::ui::AccessibleControl {
 public:
  explicit TabList(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    setAccessibleName(QStringLiteral("Parts of the course"));
  }
  QAccessible::Role accessibleRole() const override { return QAccessible::PageTabList; }
};

}  // namespace

CurriculumTabs::CurriculumTabs(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_layout(&context.preferences.currentLayout())
    , m_panel(new CurriculumPartPanel(context)) {
  auto* list = new TabList(nullptr);
  auto* tabs = new QVBoxLayout(list);
  tabs->setContentsMargins(0, 0, 0, 0);
  tabs->setSpacing(shell::ui::kSpace1);
  for (const CoursePart& part : courseParts()) {
    auto* tab = new CurriculumTab(context.palette, part.title, partLessonsLine(part), list);
    // Taken before the tab is appended, so the first tab gets 0 and each index matches the tab's
    // place in m_tabs.
    const auto index = static_cast<int>(m_tabs.size());
    connect(tab, &QAbstractButton::clicked, this, [this, index] { select(index); });
    connect(tab, &CurriculumTab::moveAsked, this, &CurriculumTabs::move);
    tabs->addWidget(tab);
    m_tabs.append(tab);
  }
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      new SideBySide(list, m_panel, kSideBySideWidth, 1, 2, shell::ui::kSpace8, this));
  // Comes last because it needs the tabs, the panel and m_layout. There must be at least one
  // course part, as entry 0 is read.
  select(0);
}

void CurriculumTabs::setKeyboardLayout(const keyboard::KeyboardLayout& layout) {
  // The layout is kept by address and read again at the next select, so it must outlive that use.
  m_layout = &layout;
  m_panel->setPart(courseParts().at(m_selected), layout);
}

void CurriculumTabs::select(int index) {
  m_selected = index;
  for (qsizetype i = 0; i < m_tabs.size(); ++i) {
    CurriculumTab* tab = m_tabs.at(i);
    const bool chosen = i == index;
    // A click has already toggled its tab, so clicking the chosen one unchecks it; this sets it
    // checked again.
    tab->setChecked(chosen);
    tab->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
  }
  m_panel->setPart(courseParts().at(index), *m_layout);
}

void CurriculumTabs::move(shell::ui::RadioMove move) {
  const std::vector<bool> enabled(m_tabs.size(), true);
  const std::optional<int> target = shell::ui::radioMoveTarget(enabled, m_selected, move);
  if (!target) return;
  select(*target);
  // Only a key move carries the focus along; a call to select leaves it where it is.
  m_tabs.at(*target)->setFocus(Qt::TabFocusReason);
}

}  // namespace keystrel::course::ui
