/*
 * Shows the start page and keeps it in step with the records. The constructor stacks five parts in
 * a fixed order, connects changes of the learning record, the test history and the keyboard layout
 * to refresh, and runs refresh once itself. refresh replaces texts and figures in place, but the
 * summary and the weak-key card are created and deleted as needed. Those two live in slot widgets,
 * so they return to the same place on the page however often they change.
 */
#include "home/ui/home_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "home/home_summary.h"
#include "home/ui/home_sections.h"
#include "home/ui/next_step_banner.h"
#include "home/ui/screen_link_card.h"
#include "progress/ui/focus_next_card.h"
#include "progress/ui/section_head.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/line_icon.h"
#include "typing/test_history_value.h"

namespace keystrel::home::ui {
namespace {

constexpr int kGoToColumns = 2;
constexpr int kHelpIconPx = 16;

QVBoxLayout* plainColumn(QWidget* owner, int spacing) {
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return column;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order of this list, so
// m_summarySlot must be declared before m_summaryLayout, which is built on it.
HomeScreen::HomeScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::Home, context, QStringLiteral("Your learning space"),
                 QStringLiteral("Continue practising and track your progress."), parent)
    , m_context(context)
    , m_record(new course::LearningRecordValue(context.records, context.wallClock, this))
    , m_history(new typing::TestHistoryValue(context.records, this))
    , m_nextStep(new NextStepBanner(context.palette))
    , m_summarySlot(new QWidget)
    , m_summaryLayout(plainColumn(m_summarySlot, 0))
    , m_focusSlot(new QWidget) {
  plainColumn(m_focusSlot, 0);
  addPart(m_nextStep);
  addPart(m_summarySlot);
  addPart(m_focusSlot);
  addPart(goToSection());
  addPart(closingLine());

  connect(m_nextStep, &NextStepBanner::stepChosen, this, [this] {
    // Worked out again at the click, so it fits the record as it stands then. A step without a
    // lesson opens nothing.
    const course::NextStep step = course::nextStep(*m_record->record());
    if (step.lesson) m_context.navigation.navigate(shell::ScreenPlace::lesson(step.lesson->id));
  });
  connect(m_nextStep, &NextStepBanner::weakKeysChosen, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::WeakKeys); });
  connect(m_record, &course::LearningRecordValue::changed, this, &HomeScreen::refresh);
  connect(m_history, &typing::TestHistoryValue::changed, this, &HomeScreen::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &HomeScreen::refresh);
  refresh();
}

void HomeScreen::refresh() {
  // Holding the shared pointer keeps this record alive to the end of the method, even if the value
  // object moves on to a new one.
  const std::shared_ptr<const course::LearningRecord> record = m_record->record();
  const typing::TestHistory history = m_history->history();
  m_nextStep->setText(nextStepText(course::nextStep(*record)));
  const int completed = m_record->completedCount();
  showSummary(isNewLearner(completed, static_cast<int>(history.results().size()),
                           m_record->totalKeystrokes()));
  // Checked only after showSummary has chosen the section; for a new learner there are no figures
  // to fill.
  if (m_soFar) {
    m_soFar->setFigures(
        soFarFigures(completed, course::lessonCount(), history.results(), history.stats()));
  }
  showFocusNext(!m_record->weakKeys().isEmpty());
}

void HomeScreen::showSummary(bool newLearner) {
  // Returns when the wanted section already stands. On the first call both pointers are null, so
  // for a learner who is not new the first test reads false == false and holds; the second test is
  // what lets the section be built.
  if (newLearner == (m_howItWorks != nullptr) && (m_howItWorks || m_soFar)) return;
  // At most one of the two is set, and deleting null does nothing. Deleting a widget also takes it
  // out of its layout.
  delete m_howItWorks;
  delete m_soFar;
  m_howItWorks = nullptr;
  m_soFar = nullptr;
  if (newLearner) {
    m_howItWorks = howItWorksSection(m_context.palette, m_summarySlot);
    m_summaryLayout->addWidget(m_howItWorks);
    m_howItWorks->show();
    return;
  }
  m_soFar = new SoFarSection(m_context.palette, m_summarySlot);
  connect(m_soFar->progressLink(), &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Progress); });
  m_summaryLayout->addWidget(m_soFar);
  // Needed when the section is swapped on a visible page, where a new child starts hidden.
  m_soFar->show();
}

void HomeScreen::showFocusNext(bool shown) {
  // Leaves an existing card alone, so a refresh that changes nothing here does not rebuild it.
  if (shown == (m_focusNext != nullptr)) return;
  // The card follows the weak keys itself; Home only decides whether it is there at all.
  delete m_focusNext;
  m_focusNext = shown ? new progress::ui::FocusNextCard(m_context, m_focusSlot) : nullptr;
  if (m_focusNext) {
    m_focusSlot->layout()->addWidget(m_focusNext);
    m_focusNext->show();
  }
  m_focusSlot->setVisible(shown);
}

QWidget* HomeScreen::goToSection() {
  auto* section = new QWidget;
  QVBoxLayout* column = plainColumn(section, shell::ui::kSpace4);
  column->addWidget(new progress::ui::SectionHead(m_context.palette, QStringLiteral("Go to"),
                                                  QString(), nullptr, section));
  auto* grid = new QGridLayout;
  grid->setSpacing(shell::ui::kSpace3);
  const QList<shell::ScreenId>& screens = shell::learningScreens();
  for (int i = 0; i < screens.size(); ++i) {
    auto* card = new ScreenLinkCard(m_context.palette, m_context.motion,
                                    shell::screenById(screens.at(i)), section);
    connect(card, &QAbstractButton::clicked, this,
            [this, screen = card->screen()] { m_context.navigation.navigate(screen); });
    // Fills row by row: index 3 goes to the second row and second column, and with an odd count
    // the last card stands alone in its row.
    grid->addWidget(card, i / kGoToColumns, i % kGoToColumns);
    m_goTo.append(card);
  }
  // Equal stretch shares spare width evenly between the columns.
  for (int i = 0; i < kGoToColumns; ++i)
    grid->setColumnStretch(i, 1);
  column->addLayout(grid);
  return section;
}

QWidget* HomeScreen::closingLine() {
  auto* line = new QWidget;
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  row->addWidget(shell::ui::lineIconLabel(m_context.palette, QStringLiteral("circle-help"),
                                          shell::ColourRole::MutedForeground, kHelpIconPx, line));
  auto* question = new QLabel(QStringLiteral("New here, or not sure where something is?"), line);
  shell::ui::applyTextStyle(question, m_context.palette, shell::ui::kMutedText);
  row->addWidget(question);
  auto* link = new shell::ui::TextLink(m_context.palette, QStringLiteral("How Keystrel works"),
                                       shell::ui::kTextLink, line);
  connect(link, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Help); });
  row->addWidget(link);
  // Keeps the icon, question and link together at the start of the line.
  row->addStretch(1);
  return line;
}

}  // namespace keystrel::home::ui
