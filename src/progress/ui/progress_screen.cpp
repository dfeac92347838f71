/*
 * Shows either a tab row over one tab's content or an empty state with two buttons, with a footer
 * slot below. Each change in the sources runs rebuild, which picks the body by whether any
 * progress exists. m_tabList doubles as the mark of which body stands: it is null in the empty
 * state. While the tabs stand, both a new choice and a change in the records end in showTab, which
 * builds the content anew from fresh records.
 */
#include "progress/ui/progress_screen.h"

#include <QVBoxLayout>

#include "progress/ui/games_tab.h"
#include "progress/ui/learning_tab.h"
#include "progress/ui/overview_tab.h"
#include "progress/ui/progress_sources.h"
#include "progress/ui/progress_tab_list.h"
#include "progress/ui/typing_tab.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/empty_state.h"

namespace keystrel::progress::ui {
ProgressScreen::ProgressScreen(shell::ui::AppContext& context, const FooterFactory& footer,
                               QWidget* parent)
    : ScreenPage(shell::ScreenId::Progress, context, QStringLiteral("Your typing progress"),
                 QStringLiteral("See how your speed, accuracy and practice are changing, and "
                                "what to work on next."),
                 parent)
    , m_context(context)
    , m_sources(new ProgressSources(context, this))
    , m_footerSlot(new QWidget(this)) {
  // The body is added before the footer slot so that it stands above it; later rebuilds replace
  // the body in its place.
  rebuild();
  auto* slot = new QVBoxLayout(m_footerSlot);
  slot->setContentsMargins(0, 0, 0, 0);
  m_footerSlot->hide();
  addPart(m_footerSlot);
  // A factory may return null: setFooter then leaves the slot hidden.
  if (footer) setFooter(footer(context, m_footerSlot));
  connect(m_sources, &ProgressSources::changed, this, &ProgressScreen::rebuild);
}

void ProgressScreen::setFooter(QWidget* footer) {
  // The screen owns its footer, so the old one is deleted here. On the first call the pointer is
  // null and the delete does nothing.
  delete m_footer;
  m_footer = footer;
  m_footerSlot->setVisible(footer != nullptr);
  if (!footer) return;
  m_footerSlot->layout()->addWidget(footer);
  footer->show();
}

void ProgressScreen::rebuild() {
  const ProgressRecords records = m_sources->records();
  const bool any = hasAnyProgress(*records.learning, records.history.results(), records.catchLetter,
                                  records.rocketTyping);
  // With the tabs already standing, only the content is renewed. Building a new tab row would
  // throw the user back to the first tab and lose the keyboard focus on the row.
  if (any && m_tabList) {
    showTab(m_tabList->chosen());
    return;
  }
  QWidget* body = any ? tabs() : emptyState();
  if (m_body)
    replacePart(m_body, body);
  else
    addPart(body);
  m_body = body;
}

QWidget* ProgressScreen::emptyState() {
  // Cleared so that the first rebuild after progress appears makes new tabs instead of trying to
  // refresh old ones.
  m_tabList = nullptr;
  m_tabContent = nullptr;
  const auto button = [this](const QString& label, const shell::ui::ButtonLook& look,
                             shell::ScreenId screen) {
    auto* button = new shell::ui::Button(m_context.palette, label, look);
    connect(button, &QAbstractButton::clicked, this,
            [this, screen] { m_context.navigation.navigate(screen); });
    return button;
  };
  return shell::ui::emptyState(
      m_context.palette, QStringLiteral("chart-line"), QStringLiteral("Nothing to show yet"),
      QStringLiteral("Finish a lesson, a typing test or a game and your progress will start "
                     "building here. Everything is kept on this computer."),
      {button(QStringLiteral("Start learning"), shell::ui::kPrimaryButton, shell::ScreenId::Learn),
       button(QStringLiteral("Take a typing test"), shell::ui::kOutlineButton,
              shell::ScreenId::Test)},
      this);
}

QWidget* ProgressScreen::tabs() {
  auto* widget = new QWidget(this);
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace6);
  m_tabList = new ProgressTabList(m_context.palette, widget);
  column->addWidget(m_tabList, 0, Qt::AlignLeft);
  m_tabContent = nullptr;
  connect(m_tabList, &ProgressTabList::chosenChanged, this, &ProgressScreen::showTab);
  const ProgressRecords records = m_sources->records();
  // A new list starts at its first entry, so that tab shows whenever the tabs replace the empty
  // state.
  m_tabContent = tabWidget(m_tabList->chosen(), records);
  m_tabContent->setParent(widget);
  column->addWidget(m_tabContent);
  return widget;
}

void ProgressScreen::showTab(ProgressTab tab) {
  if (!m_tabContent) return;
  QWidget* holder = m_tabContent->parentWidget();
  // The records are a temporary that ends with this statement, so a tab must copy whatever it
  // needs after its constructor.
  QWidget* content = tabWidget(tab, m_sources->records());
  content->setParent(holder);
  holder->layout()->replaceWidget(m_tabContent, content);
  delete m_tabContent;
  m_tabContent = content;
  // Giving a widget a parent leaves it hidden, even when that parent is on screen.
  content->show();
}

QWidget* ProgressScreen::tabWidget(ProgressTab tab, const ProgressRecords& records) {
  switch (tab) {
    case ProgressTab::Overview:
      return new OverviewTab(m_context, records);
    case ProgressTab::Learning:
      return new LearningTab(m_context, records);
    case ProgressTab::Games:
      return new GamesTab(m_context, records);
    case ProgressTab::Analysis:
      break;
  }
  // Analysis gets here through its break, as would any value the switch does not name.
  return new TypingTab(m_context, records);
}

}  // namespace keystrel::progress::ui
