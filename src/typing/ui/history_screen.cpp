/*
 * Shows the stored typing results as one body widget below the page's title, and lets the learner
 * clear them. Whenever the history value reports a change, rebuild() makes a whole new body,
 * either the empty state or the cards, chart and table, and puts it where the old one was.
 * Clearing follows the same path: the dialog's button clears the history value, and the screen
 * catches up through its changed signal. At most one clearing dialog is open at a time, tracked by
 * m_clearDialog.
 */
#include "typing/ui/history_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "shell/navigation.h"
#include "shell/screens.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/empty_state.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/palette.h"
#include "typing/formatters.h"
#include "typing/test_history_value.h"
#include "typing/ui/performance_chart.h"
#include "typing/ui/recent_tests_table.h"
#include "typing/ui/stat_card.h"

namespace keystrel::typing::ui {

namespace {

// Builds the row of summary figures from the stats of the whole history, not just the tests listed
// in the table. The date under the best speed comes from the best test itself; without one the
// hint stays empty.
QWidget* statCards(const shell::ui::Palette& palette, const TestHistory& history, QWidget* parent) {
  const HistoryStats stats = history.stats();
  const TestResult* best = bestTest(history.results());
  auto* row = new QWidget(parent);
  // As many equal columns as fit; the cards wrap onto a second row in a narrow window.
  auto* cards = new shell::ui::FlowLayout(row, shell::ui::kSpace3, shell::ui::kSpace3,
                                          shell::ui::FlowLayout::Widths::EqualColumns);
  // Each card is made as a child of the row, then handed to the layout. The tone defaults to
  // Normal, so only the first card has to ask for the Primary colour.
  const auto add = [&](const StatCardContent& content, StatTone tone = StatTone::Normal) {
    cards->addWidget(new StatCard(palette, content, tone, StatCardSize::Regular, row));
  };
  add({QStringLiteral("Best speed"),
       QString::number(stats.bestWpm),
       QStringLiteral("wpm"),
       {},
       best ? formatTestDate(best->date) : QString()},
      StatTone::Primary);
  add({QStringLiteral("Average speed"), QString::number(stats.averageWpm), QStringLiteral("wpm")});
  add({QStringLiteral("Best accuracy"),
       core::formatOneDecimal(stats.bestAccuracy) + QLatin1Char('%')});
  add({QStringLiteral("Average accuracy"),
       core::formatOneDecimal(stats.averageAccuracy) + QLatin1Char('%')});
  add({QStringLiteral("Tests taken"),
       QString::number(stats.tests),
       {},
       {},
       core::formatGroupedNumber(static_cast<double>(stats.totalCharacters)) +
           QStringLiteral(" characters typed")});
  return row;
}

}  // namespace

HistoryScreen::HistoryScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::History, context, QStringLiteral("Your typing history"),
                 QStringLiteral("Results from every test you have finished on this computer. "
                                "Keystrel does not send them anywhere."),
                 parent)
    , m_context(context)
    , m_history(new TestHistoryValue(context.records, this)) {
  connect(m_history, &TestHistoryValue::changed, this, &HistoryScreen::rebuild);
  rebuild();
}

// Called by the constructor and on every change of the history. m_body is null only on the first
// call, when the body is added; later calls swap the new body in at the old one's place. m_body
// must be updated last, because replacePart() needs the old pointer.
void HistoryScreen::rebuild() {
  QWidget* body = m_history->history().isEmpty() ? emptyHistory() : filledHistory();
  if (m_body)
    replacePart(m_body, body);
  else
    addPart(body);
  m_body = body;
}

QWidget* HistoryScreen::emptyHistory() {
  // Made without a parent and passed on to the empty state in its list of actions.
  auto* start = new shell::ui::Button(m_context.palette, QStringLiteral("Start typing test"));
  connect(start, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Test); });
  return shell::ui::emptyState(
      m_context.palette, QStringLiteral("history"), QStringLiteral("No typing tests yet"),
      QStringLiteral("Complete your first test to start tracking your progress. Results are saved "
                     "on this computer, so they will be waiting when you come back."),
      {start}, this);
}

QWidget* HistoryScreen::filledHistory() {
  const shell::ui::Palette& palette = m_context.palette;
  // Held in a local for the whole method, so that the results reference taken from it on the next
  // line stays valid while the chart, the table and the note are built.
  const TestHistory history = m_history->history();
  const QList<TestResult>& results = history.results();
  auto* widget = new QWidget(this);
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace8);
  column->addWidget(statCards(palette, history, widget));

  auto* progress = new QVBoxLayout;
  progress->setSpacing(shell::ui::kSpace3);
  progress->addWidget(shell::ui::sectionHeading(palette, QStringLiteral("Progress"), widget));
  // The chart is limited to 30 tests, a separate limit from the table's row count.
  progress->addWidget(new PerformanceChart(palette, m_context.motion, results, 30, widget));
  column->addLayout(progress);

  auto* recent = new QVBoxLayout;
  recent->setSpacing(shell::ui::kSpace3);
  auto* head = new QHBoxLayout;
  head->addWidget(shell::ui::sectionHeading(palette, QStringLiteral("Recent tests"), widget));
  head->addStretch(1);
  auto* clear = new shell::ui::Button(palette, QStringLiteral("Clear history"),
                                      shell::ui::kOutlineButton, shell::ui::kSmallButton);
  connect(clear, &QAbstractButton::clicked, this, &HistoryScreen::confirmClearing);
  head->addWidget(clear);
  recent->addLayout(head);
  const TestResult* best = bestTest(results);
  recent->addWidget(new RecentTestsTable(palette, results, best ? best->id : QString(), widget));
  // The note appears only when rows are left out. With 25 stored tests the table shows them all
  // and there is no note; with 40 it reads "Showing the 25 most recent of 40 stored tests".
  if (results.size() > RecentTestsTable::kShownRows) {
    auto* note = new shell::ui::WrappedLabel(
        QStringLiteral("Showing the %1 most recent of %2 stored tests. The "
                       "figures above use all of them.")
            .arg(RecentTestsTable::kShownRows)
            .arg(results.size()),
        widget);
    shell::ui::applyTextStyle(note, palette, shell::ui::kHintText);
    recent->addWidget(note);
  }
  column->addLayout(recent);
  return widget;
}

shell::ui::ModalDialog* HistoryScreen::clearDialog() const {
  return m_clearDialog;
}

// Asks before anything is removed. A second call while the dialog is open does nothing. The count
// in the text is read once, when the dialog is made. The dialog is given the window rather than
// the body, since rebuild() replaces the body as soon as the history is cleared.
void HistoryScreen::confirmClearing() {
  if (m_clearDialog) return;
  const int tests = static_cast<int>(m_history->history().results().size());
  auto* dialog = new shell::ui::ModalDialog(
      m_context.palette, m_context.motion, window(), QStringLiteral("Clear your typing history?"),
      QStringLiteral("This removes all %1 stored results from this computer, including your "
                     "personal best. It cannot be undone.")
          .arg(tests),
      shell::ui::ModalDialog::Kind::Alert);
  dialog->setClosesOnOutsideClick(true);
  shell::ui::Button* keep = dialog->addAction(QStringLiteral("Keep history"));
  shell::ui::Button* clear =
      dialog->addAction(QStringLiteral("Clear history"), shell::ui::kDestructiveButton);
  connect(keep, &QAbstractButton::clicked, dialog, &shell::ui::ModalDialog::dismiss);
  // The dialog is the context object of this connection, so Qt drops it together with the dialog
  // the lambda captures.
  connect(clear, &QAbstractButton::clicked, dialog, [this, dialog] {
    m_history->clearHistory();
    dialog->dismiss();
  });
  // Both buttons end in dismiss(), so the tidying up is done here once. Setting the pointer to
  // null lets confirmClearing() open a new dialog, and deleteLater() waits for the event loop
  // because the dialog is still emitting this signal.
  connect(dialog, &shell::ui::ModalDialog::dismissed, this, [this, dialog] {
    m_clearDialog = nullptr;
    dialog->deleteLater();
  });
  // The dialog opens with the focus on the choice that removes nothing.
  dialog->setInitialFocus(keep);
  m_clearDialog = dialog;
  dialog->open();
}

}  // namespace keystrel::typing::ui
