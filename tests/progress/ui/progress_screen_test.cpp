/*
 * Exercises the whole progress screen inside a real window, from the empty state to the tabs and
 * their panels. Tests write results, keystrokes or game saves to the shared records, open the
 * screen, choose a tab and then look up widgets by their visible text or title. Records written
 * before opening are there from the start, while later ones must reach the open screen by
 * themselves. Navigation is checked through the place that the services hold, since the screen
 * itself stays where it is.
 */
#include "progress/ui/progress_screen.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "charts/chart_frame.h"
#include "charts/line_chart.h"
#include "charts/ring_chart.h"
#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "games/catch_save.h"
#include "progress/learning_overview.h"
#include "progress/progress_fixtures.h"
#include "progress/ui/key_performance_table.h"
#include "progress/ui/progress_panel.h"
#include "progress/ui/progress_tab_button.h"
#include "progress/ui/progress_tab_list.h"
#include "progress/ui/typing_tab.h"
#include "records/typed_stored_value.h"
#include "shell/navigation.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/data_table.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"
#include "typing/ui/stat_card.h"

namespace keystrel::progress::ui {
namespace {

// The minute is padded to two digits, so 5 gives 10:05, and dates with a higher minute sort later.
// It has to stay within 0 to 59 to form a valid time.
QString minuteDate(int minute) {
  return QStringLiteral("2026-12-01T10:%1:00.000Z").arg(minute, 2, 10, QLatin1Char('0'));
}

// Twelve keys: f is weak and often typed as d; the rest are clean.
course::KeyStatsMap twelveKeys() {
  // Of the 10 wrong presses of f, 7 have a known cause: 6 as d and 1 as case. The other eleven
  // keys add 220 clean presses, which gives 260 right out of 270 in all.
  QList<KeyFixture> keys{{"f", 50, 40, {{"d", 6}, {"case", 1}}}};
  for (const QString& key : QStringList{"a", "s", "d", "g", "h", "j", "k", "l", "e", "r", "u"})
    keys.append({key, 20, 20});
  return keyStatsOf(keys);
}

// Holds one set of services shared by the screen and by the values that write records. The member
// order matters: the values are built from the services, and the window, which owns the screen, is
// destroyed before them. Until open() has run, the screen pointer is null and the lookup helpers
// cannot be used.
class ProgressScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(1280, 900);
    // A layout built with a widget as its parent installs itself there; open() finds it again
    // through window.layout().
    new QVBoxLayout(&window);
  }
  // Adds to the typing history and leaves the learning record alone, so a test taken this way
  // brings no keystrokes for the key and finger panels. The minute also makes the id, so use a
  // different one for each test.
  void takeTest(int minute, int wpm, double accuracy = 96.4) {
    history.addResult({QStringLiteral("t%1").arg(minute), minuteDate(minute), 60, 60, wpm, accuracy,
                       300, 290, 4});
  }
  // Waits until the window is active, because the keyboard tests depend on focus, which an
  // inactive window does not give.
  void open() {
    screen = new ProgressScreen(services.context, {}, &window);
    window.layout()->addWidget(screen);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Needs the tab list, which does not exist in the empty state. The events are processed so the
  // new tab is in place before a test looks into it.
  void choose(ProgressTab tab) {
    ASSERT_NE(screen->tabList(), nullptr);
    screen->tabList()->choose(tab);
    QApplication::processEvents();
  }
  // Compares the full text of labels, so part of a sentence does not match, and neither does text
  // that a chart paints itself. Visibility is judged relative to the screen: a label hidden inside
  // it does not count.
  bool shows(const QString& text) const {
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
      if (label->text() == text && label->isVisibleTo(screen)) return true;
    }
    return false;
  }
  // Finds a panel by its exact title, and null doubles as proof that it is absent. Tests call it
  // anew after each change instead of keeping the pointer, so a rebuilt panel does no harm.
  const ProgressPanel* panel(const QString& title) const {
    for (const ProgressPanel* panel : screen->findChildren<ProgressPanel*>()) {
      if (panel->title() == title) return panel;
    }
    return nullptr;
  }
  const typing::ui::StatCard* card(const QString& label) const {
    for (const typing::ui::StatCard* card : screen->findChildren<typing::ui::StatCard*>()) {
      if (card->content().label == label) return card;
    }
    return nullptr;
  }
  // The exact match matters: "Play" must not find "Play again". Hidden buttons are skipped.
  shell::ui::Button* button(const QString& text) const {
    for (shell::ui::Button* button : screen->findChildren<shell::ui::Button*>()) {
      if (button->text() == text && button->isVisibleTo(screen)) return button;
    }
    return nullptr;
  }
  QWidget* focused() const { return QApplication::focusWidget(); }

  testing::ShellServices services;
  typing::TestHistoryValue history{services.records};
  course::LearningRecordValue learning{services.records, services.wallClock};
  QWidget window;
  ProgressScreen* screen = nullptr;
};

// Both buttons are found on the same screen, one after the other: following the first changes the
// place held by navigation but does not replace the screen.
TEST_F(ProgressScreenTest, WithNothingKeptItOffersTheWaysIn) {
  open();
  EXPECT_EQ(screen->tabList(), nullptr);
  EXPECT_TRUE(shows(QStringLiteral("Nothing to show yet")));
  button(QStringLiteral("Take a typing test"))->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Test);
  button(QStringLiteral("Start learning"))->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Learn);
}

// The footer is set during the empty state. The first test then brings in the tabs, and the very
// same widget must still be there, visible and placed below the content.
TEST_F(ProgressScreenTest, TheFooterStaysAtTheFootThroughEveryChange) {
  open();
  auto* footer = new QLabel(QStringLiteral("Your data"));
  screen->setFooter(footer);
  takeTest(1, 40);
  ASSERT_NE(screen->tabList(), nullptr);
  EXPECT_EQ(screen->footer(), footer);
  EXPECT_TRUE(footer->isVisibleTo(screen));
  // Below the tabs, whatever the tab shows.
  EXPECT_GT(footer->mapTo(screen, QPoint()).y(), screen->tabContent()->mapTo(screen, QPoint()).y());
}

// Builds its own screen without open(), so the window is not shown here. The footer sits one
// container below the screen, hence the two steps up to reach it.
TEST_F(ProgressScreenTest, AFactoryMakesTheFooterWithTheScreen) {
  auto* made = new ProgressScreen(
      services.context,
      [](shell::ui::AppContext&, QWidget* parent) {
        return new QLabel(QStringLiteral("Data"), parent);
      },
      &window);
  ASSERT_NE(made->footer(), nullptr);
  EXPECT_EQ(made->footer()->parentWidget()->parentWidget(), made);
}

TEST_F(ProgressScreenTest, TheTabsAreDrivenByTheKeyboardAlone) {
  takeTest(1, 40);
  open();
  ProgressTabList* tabs = screen->tabList();
  const QList<ProgressTabButton*>& buttons = tabs->buttons();
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_EQ(tabs->chosen(), ProgressTab::Overview);
  buttons.front()->setFocus();
  struct Step {
    Qt::Key key;
    ProgressTab lands;
  };
  // The steps build on each other, each starting from the tab where the last one ended. Going left
  // from the first tab lands on the last, and going right from there returns to the first.
  for (const Step& step :
       {Step{Qt::Key_Right, ProgressTab::Learning}, Step{Qt::Key_Left, ProgressTab::Overview},
        Step{Qt::Key_Left, ProgressTab::Analysis},  // wraps round
        Step{Qt::Key_Right, ProgressTab::Overview}, Step{Qt::Key_End, ProgressTab::Analysis},
        Step{Qt::Key_Home, ProgressTab::Overview}}) {
    QTest::keyClick(focused(), step.key);
    EXPECT_EQ(tabs->chosen(), step.lands);
    // The numeric value of a tab is also the position of its button, so the enum and the row must
    // keep the same order.
    const int index = static_cast<int>(step.lands);
    EXPECT_EQ(focused(), buttons.at(index));
    // The chosen button alone accepts focus from the Tab key. The row is therefore one stop, and
    // the arrow keys move within it.
    for (int i = 0; i < buttons.size(); ++i)
      EXPECT_EQ(buttons.at(i)->focusPolicy() == Qt::StrongFocus, i == index);
  }
  QTest::keyClick(focused(), Qt::Key_End);
  EXPECT_NE(qobject_cast<TypingTab*>(screen->tabContent()), nullptr);
}

// The label switches to the singular, so the plural card must be missing. The two trends, speed
// and accuracy, each hold a single value, which is first, latest and best at once.
TEST_F(ProgressScreenTest, OneTestReadsSingularWithOnePointEach) {
  takeTest(1, 41, 96.5);
  open();
  ASSERT_NE(card(QStringLiteral("Test taken")), nullptr);
  EXPECT_EQ(card(QStringLiteral("Test taken"))->content().value, QStringLiteral("1"));
  EXPECT_EQ(card(QStringLiteral("Tests taken")), nullptr);
  const QList<charts::LineChart*> trends = screen->findChildren<charts::LineChart*>();
  ASSERT_EQ(trends.size(), 2);
  for (const charts::LineChart* trend : trends)
    EXPECT_EQ(trend->data().values.size(), 1);
  EXPECT_EQ(panel(QStringLiteral("Speed"))->summary(),
            QStringLiteral("1 test. First 41 wpm, latest 41 wpm, best 41 wpm."));
  button(QStringLiteral("Full history"))->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::History);
}

// Follows one set of keystrokes through the panels of the tab. 260 of 270 is 96.296, shown as
// 96.3%, which leaves 3.7% wrong. F alone has 40 of 50 right, which is 80%.
TEST_F(ProgressScreenTest, TheTypingTabShowsTheKeyFigures) {
  learning.recordKeyStats(twelveKeys());
  open();
  choose(ProgressTab::Analysis);
  // f: 10 wrong of 50; the rest clean: 260 of 270 right.
  EXPECT_TRUE(shows(QStringLiteral("80% accurate")));
  EXPECT_TRUE(shows(QStringLiteral("F \u2192 D")));
  EXPECT_TRUE(shows(QStringLiteral("6 times")));
  const charts::RingChart* ring = screen->findChild<charts::RingChart*>();
  ASSERT_NE(ring, nullptr);
  // The list beside the ring, the ring's centre and the overall accuracy read one figure.
  EXPECT_TRUE(shows(QStringLiteral("96.3%")));
  EXPECT_TRUE(shows(QStringLiteral("3.7%")));
  EXPECT_EQ(panel(QStringLiteral("How much of my typing is correct?"))->summary(),
            QStringLiteral("260 correct and 10 wrong out of 270."));
  EXPECT_EQ(panel(QStringLiteral("Most difficult keys"))->summary(), QStringLiteral("F: 10 wrong"));
  const QList<shell::ui::Badge*> kinds = screen->findChildren<shell::ui::Badge*>();
  ASSERT_FALSE(kinds.isEmpty());
  EXPECT_EQ(kinds.front()->text(), QStringLiteral("Next finger fired"));  // f pressed as d
  const auto* mistakes = screen->findChild<shell::ui::DataTable*>();
  ASSERT_NE(mistakes, nullptr);
  // 6 presses as d and 1 as case make the 7; the remaining 3 wrong attempts have no recorded pair.
  EXPECT_TRUE(shows(
      QStringLiteral("Based on 7 of 10 wrong attempts. The rest were counted before this was "
                     "recorded, or were letters that reached the ground in Catch the Letter.")));
  // With no test, the scatter asks for three.
  EXPECT_EQ(
      panel(QStringLiteral("Speed against accuracy"))->emptyText(),
      QStringLiteral("Complete 3 more typing tests to see how your speed and accuracy relate."));
}

// Twelve keys are two more than the folded table shows, so the toggle appears. It has to work from
// the keyboard as well as by a click, and its text and expanded state must change together.
TEST_F(ProgressScreenTest, KeyPerformanceFoldsToTenRows) {
  learning.recordKeyStats(twelveKeys());
  open();
  choose(ProgressTab::Analysis);
  auto* tab = qobject_cast<TypingTab*>(screen->tabContent());
  ASSERT_NE(tab, nullptr);
  KeyPerformanceTable* table = tab->keyPerformance();
  ASSERT_NE(table->toggle(), nullptr);
  EXPECT_EQ(table->shownRows(), 10);
  EXPECT_EQ(table->toggle()->text(), QStringLiteral("Show all 12"));
  EXPECT_EQ(table->toggle()->expanded(), std::optional<bool>(false));
  table->toggle()->setFocus();
  QTest::keyClick(table->toggle(), Qt::Key_Return);
  EXPECT_EQ(table->shownRows(), 12);
  EXPECT_EQ(table->toggle()->text(), QStringLiteral("Show fewer"));
  EXPECT_EQ(table->toggle()->expanded(), std::optional<bool>(true));
  table->toggle()->click();
  EXPECT_EQ(table->shownRows(), 10);
}

// A typing test is enough to leave the empty state, but it brings no key statistics. The key
// panels therefore explain how to begin, while Activity already has a day to show.
TEST_F(ProgressScreenTest, WithoutKeystrokesThePanelsSayHowToBegin) {
  takeTest(1, 40);
  open();
  choose(ProgressTab::Analysis);
  EXPECT_EQ(panel(QStringLiteral("What to work on")), nullptr);
  EXPECT_EQ(panel(QStringLiteral("Most difficult keys"))->emptyText(),
            QStringLiteral("Nothing typed yet. Finish a lesson, a typing test or a game and this "
                           "fills in."));
  EXPECT_EQ(panel(QStringLiteral("Errors by finger"))->emptyText(),
            QStringLiteral("Type anything and each finger's errors appear here."));
  // The test's day is on record.
  EXPECT_TRUE(panel(QStringLiteral("Activity"))->emptyText().isEmpty());
}

TEST_F(ProgressScreenTest, EverythingFollowsARecordChangedElsewhere) {
  open();
  ASSERT_EQ(screen->tabList(), nullptr);
  // A lesson's keystrokes, written by another screen's own value.
  course::LearningRecordValue elsewhere(services.records, services.wallClock);
  elsewhere.recordKeyStats(twelveKeys());
  ASSERT_NE(screen->tabList(), nullptr);
  choose(ProgressTab::Analysis);
  EXPECT_EQ(panel(QStringLiteral("How much of my typing is correct?"))->summary(),
            QStringLiteral("260 correct and 10 wrong out of 270."));
  // New statistics are added to the stored ones: 10 more wrong presses turn 270 into 280 and 10
  // wrong into 20. The chosen tab must survive the update.
  elsewhere.recordKeyStats(keyStatsOf({{"f", 10, 0}}));
  EXPECT_EQ(screen->tabList()->chosen(), ProgressTab::Analysis);
  EXPECT_EQ(panel(QStringLiteral("How much of my typing is correct?"))->summary(),
            QStringLiteral("260 correct and 20 wrong out of 280."));
  // Three tests are just enough for the scatter chart to replace its prompt with a summary.
  takeTest(1, 40);
  takeTest(2, 44);
  takeTest(3, 48);
  EXPECT_EQ(panel(QStringLiteral("Speed against accuracy"))->summary(),
            QStringLiteral("3 tests plotted."));
  // A round played: its game's panel fills in.
  choose(ProgressTab::Games);
  ASSERT_FALSE(panel(QStringLiteral("Catch the Letter"))->emptyText().isEmpty());
  games::CatchSave save;
  save.totalGames = 1;
  save.recent = {{minuteDate(9), 60, 92, 1, 4, games::CatchLevelEntry{1}}};
  // Stores the save straight into the shared records, as a game would, while the Games tab is
  // open.
  records::TypedStoredValue<games::CatchSave>(services.records).setValue(save);
  EXPECT_TRUE(panel(QStringLiteral("Catch the Letter"))->emptyText().isEmpty());
  EXPECT_NE(card(QStringLiteral("Rounds played")), nullptr);
}

TEST_F(ProgressScreenTest, AllLessonsCompletedRevisitsTheFirst) {
  // Lessons come from the catalogue, so the test holds when the course grows. The last check also
  // takes the first lesson from this list.
  const QList<course::Lesson>& lessons = course::lessonsForLayout(us());
  for (const course::Lesson& lesson : lessons)
    learning.completeLesson(lesson.id, 99, {});
  open();
  choose(ProgressTab::Learning);
  ASSERT_NE(card(QStringLiteral("Current lesson")), nullptr);
  EXPECT_EQ(card(QStringLiteral("Current lesson"))->content().value, QStringLiteral("Done"));
  EXPECT_EQ(card(QStringLiteral("Current lesson"))->content().hint,
            QStringLiteral("Every lesson finished"));
  EXPECT_TRUE(shows(QStringLiteral("Course complete")));
  button(QStringLiteral("Revisit lessons"))->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::lesson(lessons.front().id));
}

TEST_F(ProgressScreenTest, AWeakKeyNoLessonTeachesShowsItsPresses) {
  // Both keys stand at 50% and are weak, but one of them has no lesson. That key must show its
  // fallback text instead.
  learning.recordKeyStats(keyStatsOf({{"f", 20, 10}, {"=", 20, 10}}));
  const QList<RevisitKey> keys = keysToRevisit(learning.weakKeys(), us());
  open();
  choose(ProgressTab::Learning);
  int untaught = 0;
  for (const RevisitKey& key : keys) {
    if (key.lesson) continue;
    ++untaught;
    EXPECT_TRUE(shows(key.fallback)) << key.fallback.toStdString();
  }
  // Without this count the loop would also pass if each key had a lesson and nothing had been
  // checked.
  EXPECT_EQ(untaught, 1);
}

// A comparison needs two played games, so its panel is left out here. The played game offers "Play
// again" and the other one "Play", and the accessible name adds which game is meant.
TEST_F(ProgressScreenTest, OnlyOneGamePlayedLeavesOutTheComparison) {
  games::CatchSave save;
  save.totalGames = 2;
  save.bestScore = 120;
  save.recent = {{minuteDate(5), 120, 97.5, 2, 8, games::CatchLevelEntry{1}}};
  records::TypedStoredValue<games::CatchSave>(services.records).setValue(save);
  open();
  choose(ProgressTab::Games);
  EXPECT_EQ(panel(QStringLiteral("Games played")), nullptr);
  EXPECT_TRUE(panel(QStringLiteral("Catch the Letter"))->emptyText().isEmpty());
  EXPECT_EQ(panel(QStringLiteral("Rocket Typing"))->emptyText(),
            QStringLiteral("You have not played Rocket Typing yet. Your bests and recent rounds "
                           "will appear here."));
  EXPECT_NE(button(QStringLiteral("Play again")), nullptr);
  EXPECT_EQ(button(QStringLiteral("Play again"))->accessibleName(),
            QStringLiteral("Play again Catch the Letter"));
  button(QStringLiteral("Play"))->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::RocketTyping);
}

}  // namespace
}  // namespace keystrel::progress::ui
