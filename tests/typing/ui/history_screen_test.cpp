/*
 * Opens the history screen in a real window and checks what a user would find there: cards, chart,
 * table, the empty state and the dialog for clearing. The fixture adds results through its own
 * TestHistoryValue, which shares its records with the services the screen is given. Tests take
 * their results first and then call open; what changes afterwards is read once settle has run.
 * Expected dates go through formatTestDate, so they do not depend on how a date is written.
 */
#include "typing/ui/history_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "charts/chart_frame.h"
#include "charts/line_chart.h"
#include "shell/navigation.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_group.h"
#include "support/shell_services.h"
#include "typing/formatters.h"
#include "typing/test_history_value.h"
#include "typing/ui/performance_chart.h"
#include "typing/ui/recent_tests_table.h"
#include "typing/ui/stat_card.h"

namespace keystrel::typing::ui {
namespace {

// The minute is the only part that varies, so a larger minute is a newer test. It has to stay
// within 0 to 59.
QString minuteDate(int minute) {
  return QStringLiteral("2026-12-01T10:%1:00.000Z").arg(minute, 2, 10, QLatin1Char('0'));
}

class HistoryScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(1120, 900);
    // Constructing the layout with the window installs it there. Without it window.layout() would
    // be null in open().
    new QVBoxLayout(&window);
  }
  // Adds tests oldest first, as they would be taken.
  void take(int minute, int wpm, double accuracy = 96.4) {
    history.addResult(TestResult{QStringLiteral("t%1").arg(minute), minuteDate(minute), 60, 60, wpm,
                                 accuracy, 300, 290, 4});
  }
  void open() {
    screen = new HistoryScreen(services.context, &window);
    window.layout()->addWidget(screen);
    window.show();
    // The window must be active, not just visible, or no widget has the focus that the clearing
    // test looks at.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Delivers pending Qt events first and then runs the tasks the services have queued, which may
  // include some that those events caused.
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
  }
  bool shows(const QString& text) const {
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
      // The whole text must match, and a label hidden within the screen does not count, so a
      // message that exists but is not shown gives false.
      if (label->text() == text && label->isVisibleTo(screen)) return true;
    }
    return false;
  }
  // Null when no card has the label, which is also the case while the history is empty. Check it
  // before use where the card may be missing.
  const StatCard* card(const QString& label) const {
    for (const StatCard* card : screen->findChildren<StatCard*>()) {
      if (card->content().label == label) return card;
    }
    return nullptr;
  }
  // Searches below the given widget alone, because the screen and its dialog both have a button
  // that says "Clear history".
  shell::ui::Button* button(QWidget* within, const QString& text) const {
    for (shell::ui::Button* button : within->findChildren<shell::ui::Button*>()) {
      if (button->text() == text) return button;
    }
    return nullptr;
  }
  int tableRows() const {
    const auto* table = screen->findChild<RecentTestsTable*>();
    // The header takes one row of the grid. With no table the count is 0 and not an error.
    return table ? static_cast<QGridLayout*>(table->layout())->rowCount() - 1 : 0;
  }
  // The date cell of the row tagged "Best".
  QString bestRowDate() const {
    // Needs a table on the screen. The tag shares its parent with the date, and the date is taken
    // to be the first label there, so a label placed before it would be returned instead.
    for (const QLabel* tag : screen->findChild<RecentTestsTable*>()->findChildren<QLabel*>()) {
      if (tag->text() != QStringLiteral("Best")) continue;
      return tag->parentWidget()->findChildren<QLabel*>().front()->text();
    }
    return {};
  }

  // The window is declared after the services and so destroyed before them, taking the screen, its
  // child, along while they still exist.
  testing::ShellServices services;
  TestHistoryValue history{services.records};
  QWidget window;
  HistoryScreen* screen = nullptr;
};

TEST_F(HistoryScreenTest, AnEmptyHistoryOffersTheTest) {
  open();
  EXPECT_TRUE(shows(QStringLiteral("No typing tests yet")));
  EXPECT_EQ(screen->findChild<StatCard*>(), nullptr);
  QTest::mouseClick(button(screen, QStringLiteral("Start typing test")), Qt::LeftButton);
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Test);
}

TEST_F(HistoryScreenTest, OneTestFillsTheCardsButNotTheChart) {
  // An accuracy of 97.46 has to show as 97.5% on the card.
  take(5, 42, 97.46);
  open();
  ASSERT_NE(card(QStringLiteral("Best speed")), nullptr);
  EXPECT_EQ(card(QStringLiteral("Best speed"))->content().value, "42");
  EXPECT_EQ(card(QStringLiteral("Best speed"))->content().hint, formatTestDate(minuteDate(5)));
  EXPECT_EQ(card(QStringLiteral("Average accuracy"))->content().value, "97.5%");
  EXPECT_EQ(card(QStringLiteral("Tests taken"))->content().hint, "300 characters typed");
  // One point makes no line, so the chart is null and the sentence checked next takes its place.
  // The table lists the test all the same.
  EXPECT_EQ(screen->findChild<PerformanceChart*>()->chart(), nullptr);
  EXPECT_TRUE(shows(
      QStringLiteral("Finish one more test to see your speed and accuracy plotted over time.")));
  EXPECT_EQ(tableRows(), 1);
  EXPECT_EQ(bestRowDate(), formatTestDate(minuteDate(5)));
}

TEST_F(HistoryScreenTest, TheNewerOfTwoEqualSpeedsIsTheBest) {
  take(1, 50);
  take(2, 50);
  // The slow test is the newest, so picking the latest date would be wrong too. The card and the
  // tag in the table must agree on the second test.
  take(3, 30);
  open();
  EXPECT_EQ(card(QStringLiteral("Best speed"))->content().hint, formatTestDate(minuteDate(2)));
  EXPECT_EQ(bestRowDate(), formatTestDate(minuteDate(2)));
}

TEST_F(HistoryScreenTest, FortyTestsChartTheNewestThirtyAndListTwentyFive) {
  // Speeds run from 20 to 59. The chart starts at the test of minute 10, with 30 words per minute,
  // while the cards count the full history: 40 × 300 = 12,000 characters.
  for (int minute = 0; minute < 40; ++minute)
    take(minute, 20 + minute, 92.3 + minute % 5);
  open();
  const charts::LineChart* chart = screen->findChild<PerformanceChart*>()->chart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->data().labels.size(), 30);
  EXPECT_EQ(chart->data().labels.front(), "1");
  EXPECT_EQ(chart->data().values.front(), 30);  // the 11th test taken
  EXPECT_EQ(chart->data().max, 70);             // 59 × 1.15 = 67.85
  EXPECT_EQ(tableRows(), 25);
  EXPECT_TRUE(shows(QStringLiteral(
      "Showing the 25 most recent of 40 stored tests. The figures above use all of them.")));
  EXPECT_EQ(card(QStringLiteral("Tests taken"))->content().hint, "12,000 characters typed");
}

TEST_F(HistoryScreenTest, TheMetricSwitchesTheSeriesAxisAndSummary) {
  take(1, 40, 99);
  take(2, 55, 92.3);
  open();
  auto* performance = screen->findChild<PerformanceChart*>();
  EXPECT_EQ(performance->frame()->accessibleName(),
            "Speed over your last 2 tests, oldest first: from 40 to 55 words per minute.");
  // The same two tests are now drawn by accuracy. The lower one, 92.3, sets the axis to start at
  // 88, and the spoken summary rounds it to 92%.
  QTest::mouseClick(screen->findChild<shell::ui::RadioGroup*>()->button("accuracy"),
                    Qt::LeftButton);
  ASSERT_EQ(performance->metric(), ChartMetric::Accuracy);
  EXPECT_EQ(performance->chart()->data().seriesKey, "accuracy");
  EXPECT_EQ(performance->chart()->data().min, 88);
  EXPECT_EQ(performance->chart()->data().max, 100);
  EXPECT_EQ(performance->frame()->accessibleName(),
            "Accuracy over your last 2 tests, oldest first: from 99% to 92%.");
}

TEST_F(HistoryScreenTest, ClearingAsksFirstThenEmptiesTheHistory) {
  take(1, 40);
  take(2, 45);
  open();
  QTest::mouseClick(button(screen, QStringLiteral("Clear history")), Qt::LeftButton);
  settle();
  shell::ui::ModalDialog* dialog = screen->clearDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title(), "Clear your typing history?");
  EXPECT_EQ(dialog->panel()->accessibleRole(), QAccessible::AlertMessage);
  // The focus starts on the button that keeps the history, so pressing Enter or Space at once
  // would not clear it.
  EXPECT_EQ(QApplication::focusWidget(), button(dialog, QStringLiteral("Keep history")));
  QTest::mouseClick(button(dialog, QStringLiteral("Keep history")), Qt::LeftButton);
  settle();
  EXPECT_EQ(history.history().results().size(), 2);

  QTest::mouseClick(button(screen, QStringLiteral("Clear history")), Qt::LeftButton);
  settle();
  // The dialog is asked for again and not taken from the pointer above, which belongs to the one
  // already closed.
  QTest::mouseClick(button(screen->clearDialog(), QStringLiteral("Clear history")), Qt::LeftButton);
  settle();
  EXPECT_TRUE(history.history().isEmpty());
  // The open screen goes back to its empty state by itself, without being built again.
  EXPECT_TRUE(shows(QStringLiteral("No typing tests yet")));
}

}  // namespace
}  // namespace keystrel::typing::ui
