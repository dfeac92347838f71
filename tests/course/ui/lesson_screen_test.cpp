/*
 * Drives a lesson screen, and the session view by itself, with key events and button clicks, then
 * checks labels, focus, navigation and the stored record. The fixture's screen and record share
 * one set of test services, so a test fills the record before opening the screen: an unfinished
 * first lesson locks the second, and a checkpoint turns the start into a resume. A session then
 * runs from intro through exercises to result, and a typed exercise gives way to the next once its
 * last character is in. The closing test skips lessons and hands the view its own exercises and
 * callbacks.
 */
#include "course/ui/lesson_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/course_position.h"
#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "course/ui/course_marker_strip.h"
#include "course/ui/exercise_session_view.h"
#include "course/ui/explore_surface.h"
#include "course/ui/learn_screen.h"
#include "course/ui/learning_path_view.h"
#include "course/ui/next_step_card.h"
#include "course/ui/popping_key_cap.h"
#include "course/ui/session_header.h"
#include "course/ui/session_intro_view.h"
#include "course/ui/session_result_view.h"
#include "course/ui/star_rating.h"
#include "input/ui/typing_area.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/page_heading.h"
#include "support/shell_services.h"

namespace keystrel::course::ui {
namespace {

// Visibility is judged relative to the given widget, so a button hidden on purpose is left out
// while one in a window not yet shown still counts. The tests compare the list in order, which
// makes the order of the buttons part of what they check.
QStringList buttonTexts(const QWidget* widget) {
  QStringList texts;
  for (const QAbstractButton* button : widget->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(widget)) texts.append(button->text());
  return texts;
}

// A lesson screen on a shown window, typed with real key events.
class LessonScreenTest : public ::testing::Test {
 protected:
  // Can be called again within a test: the old screen goes first, and pointers taken from it are
  // then dead. An assertion that fails in here only leaves this helper, not the test that called
  // it.
  void open(const QString& lessonId) {
    delete screen;
    screen = new LessonScreen(services.context, lessonId);
    column->addWidget(screen);
    // The window is shown and activated once, on the first call. Without an active window
    // QApplication::focusWidget() would be null, and the typing helpers send their keys there.
    if (!window.isVisible()) {
      window.resize(1100, 1400);
      window.show();
      QApplication::setActiveWindow(&window);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Lets events queued while the screen was built and shown run before a test looks at it.
    QApplication::processEvents();
  }
  // Valid only while the screen has a session. A locked or unknown lesson has none, and this would
  // dereference null, so such tests ask the screen itself.
  ExerciseSessionView& view() { return *screen->sessionView(); }
  ExerciseSession& session() { return view().session(); }
  // Types the rest of the exercise shown, each character right unless `wrong`.
  void typeRest(bool wrong = false) {
    // The remaining text is copied before the first key goes out, because this reference follows
    // the session, which moves to the next exercise on the last key.
    const input::TypingState& typing = session().typing();
    QString text = typing.text.mid(typing.progress.cursor);
    // Filling keeps the length. A wrong key uses up a position just as a right one does, so the
    // same number of keys still ends the exercise.
    if (wrong) text.fill(QLatin1Char('q'));
    // Key events with their text, as keyClicks has none past ASCII.
    for (const QChar character : text) {
      // For letters and the space bar the Qt key value equals the upper-case character code: ö
      // becomes Ö, U+00D6, which is Qt::Key_Odiaeresis. The text goes along separately in its own
      // case. The focus widget is looked up for each key, since an exercise change may move focus.
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                          static_cast<Qt::Key>(character.toUpper().unicode()), QString(character),
                          Qt::NoModifier);
    }
  }
  // Needs the first lesson completed in the record, or the home row is locked and there is no
  // intro to start from. Checking focus before each of the six exercises shows that the typing
  // area takes it back without a click.
  void finishHomeRow(bool wrong) {
    open("home-row");
    view().intro()->startButton()->click();
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(QApplication::focusWidget(), view().typingArea()->input());
      typeRest(wrong);
    }
    QApplication::processEvents();
  }

  // Members are destroyed in reverse order, so the window and the screen it owns go before the
  // record and the services they were built on. Keep the services first.
  testing::ShellServices services;
  LearningRecordValue record{services.records, services.wallClock};
  QWidget window;
  QVBoxLayout* column = new QVBoxLayout(&window);
  // Owned by the window once the layout has taken it in, so the fixture needs no destructor for
  // it.
  LessonScreen* screen = nullptr;
};

TEST_F(LessonScreenTest, TheFirstLessonIsExploredKeyByKeyAndFinishesWithThreeStars) {
  open("meet-the-keyboard");
  EXPECT_EQ(screen->heading()->title()->accessibleDescription(), "Lesson 1 of 10.");
  SessionIntroView* intro = view().intro();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->lines().size(), 3);
  EXPECT_EQ(intro->startButton()->text(), "Start meet the keyboard");
  EXPECT_EQ(intro->restartButton(), nullptr);
  EXPECT_TRUE(view().aids()->isHidden());
  QTest::keyClick(intro->startButton(), Qt::Key_Return);

  ExploreSurface* explore = view().exploreSurface();
  ASSERT_NE(explore, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), explore->input());
  EXPECT_EQ(view().header()->counterText(), "Exercise 1 of 1");
  EXPECT_EQ(explore->message(),
            "Press any key on your keyboard to see which finger it belongs to.");
  EXPECT_FALSE(view().aids()->isHidden());

  QTest::keyClick(explore->input(), Qt::Key_J);
  EXPECT_TRUE(explore->showsCap());
  EXPECT_EQ(explore->cap().text(), "J");
  EXPECT_EQ(explore->fingerLine(), "Use your right index");
  EXPECT_EQ(explore->message(), "Press another key to keep exploring.");
  EXPECT_EQ(explore->lastAnnouncement(), "J is pressed with your right index.");
  EXPECT_EQ(view().aids()->keyboard()->highlight().pressedCode, "j");

  // Keys off the drawing, and the keys the window keeps for moving about.
  QTest::keyClick(explore->input(), Qt::Key_F5);
  EXPECT_FALSE(explore->showsCap());
  EXPECT_EQ(explore->message(), "That key is not on the part of the keyboard drawn below.");
  EXPECT_EQ(explore->tryLine(), "Try a letter, a number, Shift, Enter or the space bar.");
  EXPECT_EQ(explore->lastAnnouncement(), "That key is not on the keyboard drawn below.");
  // Read after J and F5, so the comparison isolates Escape: it must reach the window without
  // counting as an explored key.
  const int presses = session().exploreCount();
  QTest::keyClick(explore->input(), Qt::Key_Escape);
  EXPECT_EQ(session().exploreCount(), presses);

  // Exploring has no text to finish, so this button ends it. The J and F5 presses are not typed
  // characters, hence "Typed 0", and a session with none typed counts as 100 percent and three
  // stars.
  view().readyButton()->click();
  SessionResultView* result = view().resultView();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->stars().stars(), 3);
  EXPECT_EQ(result->title()->text(), "Perfect work");
  EXPECT_EQ(QApplication::focusWidget(), result->title());
  EXPECT_EQ(result->figureTexts(), QStringList({"Accuracy 100%", "Typed 0", "Mistakes 0"}));
  EXPECT_EQ(view().lastAnnouncement(), "Finished. 100 percent accuracy, 3 of 3 stars.");
  EXPECT_EQ(buttonTexts(result),
            QStringList({"Try again", "Next lesson: Home row", "All lessons"}));
  EXPECT_EQ(record.record()->lessons.find("meet-the-keyboard")->stars, 3);
}

TEST_F(LessonScreenTest, ALessonLeftAtExerciseThreeOfSixResumesThere) {
  record.completeLesson("meet-the-keyboard", 100, {});
  KeyStatsMap carried;
  carried["f"] = {8, 8, {}};
  // Index 3 counts from zero, so three exercises are done and the fourth is next. With 5 errors in
  // 40 keystrokes the accuracy is 35 / 40, the 87.5% expected below.
  record.saveCheckpoint({"home-row", 3, 40, 5, carried, "2026-12-14T10:00:00.000Z"});
  open("home-row");

  SessionIntroView* intro = view().intro();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->resumeHeading(), "You left this lesson partway through");
  EXPECT_EQ(intro->resumeBody(),
            "3 of 6 exercises done, 87.5% accurate so far. Pick up at exercise 4, or begin "
            "again.");
  EXPECT_EQ(intro->startButton()->text(), "Resume at exercise 4");
  ASSERT_NE(intro->restartButton(), nullptr);
  EXPECT_EQ(intro->restartButton()->text(), "Start from the beginning");

  intro->startButton()->click();
  SessionHeader* header = view().header();
  EXPECT_EQ(header->counterText(), "Exercise 4 of 6");
  EXPECT_EQ(header->markers().markers(),
            QList<CourseMarker>({CourseMarker::Done, CourseMarker::Done, CourseMarker::Done,
                                 CourseMarker::Here, CourseMarker::Ahead, CourseMarker::Ahead}));
  // Accuracy and mistakes carry over from the checkpoint, while "Done" covers the current exercise
  // alone and so starts at 0%.
  EXPECT_EQ(header->figureTexts(), QStringList({"Accuracy 87.5%", "Mistakes 5", "Done 0%"}));

  // Each finished exercise but the last leaves a checkpoint the learn screen reads at once.
  typeRest();
  EXPECT_EQ(header->counterText(), "Exercise 5 of 6");
  const std::optional<Checkpoint> checkpoint = record.record()->checkpoint;
  ASSERT_TRUE(checkpoint.has_value());
  EXPECT_EQ(checkpoint->lessonId, "home-row");
  EXPECT_EQ(checkpoint->exerciseIndex, 4);
  EXPECT_EQ(checkpoint->errors, 5);
  ASSERT_NE(checkpoint->keyStats.find("f"), nullptr);
  // The carried f count survives the new checkpoint, and j, absent from the carried stats, can
  // only have come from the exercise just typed.
  EXPECT_EQ(checkpoint->keyStats.find("f")->attempts, 8);
  ASSERT_NE(checkpoint->keyStats.find("j"), nullptr);
  EXPECT_GT(checkpoint->keyStats.find("j")->attempts, 0);
  // Built after the checkpoint was saved and never shown: its contents are ready from
  // construction. Index 4 reads as four finished exercises.
  LearnScreen learn(services.context);
  EXPECT_EQ(learn.nextStep()->facts().contains("Done: 4 of 6 exercises"), true);
}

TEST_F(LessonScreenTest, StartingAgainFromTheBeginningClearsTheCheckpointFirst) {
  record.completeLesson("meet-the-keyboard", 100, {});
  record.saveCheckpoint({"home-row", 2, 20, 1, {}, "2026-12-14T10:00:00.000Z"});
  open("home-row");
  view().intro()->restartButton()->click();
  EXPECT_FALSE(record.record()->checkpoint.has_value());
  EXPECT_EQ(view().header()->counterText(), "Exercise 1 of 6");
  // The one mistake in the checkpoint must not leak into the fresh run. With nothing typed there
  // is no accuracy to give, so words stand in for a percentage.
  EXPECT_EQ(view().header()->figureTexts(),
            QStringList({"Accuracy not started", "Mistakes 0", "Done 0%"}));
}

TEST_F(LessonScreenTest, BelowThePassMarkThereIsNoNextLessonYetTheNextOpensOnTheLearnScreen) {
  record.completeLesson("meet-the-keyboard", 100, {});
  // All keys are q, which the home row does not ask for, so the lesson ends with no stars.
  finishHomeRow(true);
  SessionResultView* result = view().resultView();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->stars().stars(), 0);
  EXPECT_EQ(result->title()->text(), "Keep going");
  EXPECT_EQ(buttonTexts(result), QStringList({"Try again", "All lessons"}));
  // A finished lesson is stored even with zero stars. That entry is what unlocks the lesson after
  // it, although the result view offers no button to it.
  EXPECT_EQ(record.record()->lessons.find("home-row")->stars, 0);

  LearnScreen learn(services.context);
  const Lesson& next = *lessonById("left-hand");
  EXPECT_NE(pathState(next, *record.record()), PathState::Locked);
  // Steps count from zero, so index 2 is the third lesson, left hand. A button inside the step
  // means it can be opened.
  EXPECT_FALSE(learn.path()->stepContents()[2]->findChildren<QAbstractButton*>().isEmpty());

  // Trying again starts afresh at the first exercise.
  QTest::keyClick(result->tryAgainButton(), Qt::Key_Space);
  // The click took the result view away, so the local result pointer must not be used from here
  // on.
  EXPECT_EQ(view().resultView(), nullptr);
  EXPECT_EQ(view().header()->counterText(), "Exercise 1 of 6");
  EXPECT_EQ(QApplication::focusWidget(), view().typingArea()->input());
}

TEST_F(LessonScreenTest, APassedLessonOffersTheNextAndTheHeaderFollowsTheKeys) {
  record.completeLesson("meet-the-keyboard", 100, {});
  open("home-row");
  view().intro()->startButton()->click();
  const QString text = session().typing().text;
  QTest::keyClick(QApplication::focusWidget(), text.at(0).toLatin1());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
  // One right key and one wrong one: 1 of 2 is 50%.
  EXPECT_EQ(view().header()->figureTexts().mid(0, 2), QStringList({"Accuracy 50%", "Mistakes 1"}));
  EXPECT_EQ(view().aids()->keyboard()->highlight().pressedCode, "q");
  // The key light goes out by a timer, and the manual timers move only when told to, so the test
  // needs no real waiting.
  services.timers.advance(110);
  EXPECT_EQ(view().aids()->keyboard()->highlight().pressedCode, std::nullopt);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  // Finishes the first exercise from wherever the cursor now stands; the loop then types the other
  // five.
  typeRest();
  for (int i = 1; i < 6; ++i)
    typeRest();
  QApplication::processEvents();
  SessionResultView* result = view().resultView();
  ASSERT_NE(result, nullptr);
  EXPECT_GE(result->stars().stars(), 2);
  // Asserted first, because the loop below would click nothing, without a word, if the button were
  // absent.
  ASSERT_TRUE(buttonTexts(result).contains("Next lesson: Left hand"));
  for (QAbstractButton* button : result->findChildren<QAbstractButton*>())
    if (button->text() == "Next lesson: Left hand") button->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::lesson("left-hand"));
  // The earlier exercises each left a checkpoint, so completing the lesson has to remove it, or
  // the finished lesson would still be offered for resuming.
  EXPECT_FALSE(record.record()->checkpoint.has_value());
}

TEST_F(LessonScreenTest, ALockedLessonShowsItsCardAndAnUnknownOneIsNotFound) {
  // The record is empty here, so the first lesson is not completed and the second is locked.
  open("home-row");
  EXPECT_EQ(screen->sessionView(), nullptr);
  ASSERT_NE(screen->lockedCard(), nullptr);
  EXPECT_EQ(buttonTexts(screen->lockedCard()), QStringList({"Go to the previous lesson"}));
  screen->lockedCard()->findChild<shell::ui::Button*>()->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::lesson("meet-the-keyboard"));
  // The click above changed only the place held by the navigation service. The test still owns the
  // same screen, so its link can be used next.
  screen->findChild<shell::ui::TextLink*>()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Learn);

  open("no-such-lesson");
  EXPECT_EQ(screen->heading()->title()->text(), "Lesson not found");
  EXPECT_EQ(screen->sessionView(), nullptr);
  EXPECT_EQ(screen->lockedCard(), nullptr);
}

TEST_F(LessonScreenTest, TheGermanHomeRowIsTypedWithItsOwnKeysAndANewLayoutStartsAgain) {
  record.completeLesson("meet-the-keyboard", 100, {});
  open("home-row");
  // Kept for its address alone. The layout change replaces the view, so this pointer must not be
  // followed afterwards.
  ExerciseSessionView* before = screen->sessionView();
  services.preferences.chooseLayout("de");
  ASSERT_NE(screen->sessionView(), before);
  QApplication::processEvents();
  EXPECT_EQ(&session().layout(), &keyboard::layoutById("de"));
  view().intro()->startButton()->click();
  QStringList typed;
  for (int i = 0; i < 6; ++i) {
    // The text has to be collected before typing, since typeRest moves the session on to the next
    // exercise.
    typed.append(session().typing().text);
    typeRest();
  }
  // On the German layout ö sits where the US layout has the semicolon, so finding one and not the
  // other proves the exercises were built for the chosen layout.
  EXPECT_TRUE(typed.join("").contains(QStringLiteral("ö")));
  EXPECT_FALSE(typed.join("").contains(QStringLiteral(";")));
  ASSERT_NE(view().resultView(), nullptr);
  EXPECT_EQ(view().resultView()->stars().stars(), 3);

  EXPECT_TRUE(screen->heading()->description().contains(QStringLiteral("Ö")));
}

// A drill's session: no intro, focus keys beside the prompt, and the screen's own details and
// actions on the result.
TEST(ExerciseSessionViewTest, ADrillStartsAtOnceAndItsResultCarriesWhatTheScreenAdds) {
  testing::ShellServices services;
  const QList<Exercise> exercises{
      {"weak-1", ExerciseKind::Drill, "jj", "Your weak keys.", {"j", "Q"}},
      {"weak-2", ExerciseKind::Words, "ja", "In words.", {}},
  };
  // The callbacks capture these locals by reference. They are declared before the view and so
  // outlive it.
  int checkpoints = 0;
  QList<SessionResult> results;
  SessionHandlers handlers;
  handlers.onCheckpoint = [&](const CheckpointProgress&) { ++checkpoints; };
  handlers.onComplete = [&](const SessionResult& result) { results.append(result); };
  SessionResultExtras extras;
  extras.details = [](const SessionResult& result) {
    // Handed over as a bare pointer: the result view adopts the label, which is why it turns up
    // among its children below.
    return new QLabel(QStringLiteral("Report for %1 keystrokes").arg(result.keystrokes));
  };
  extras.actions = [](const SessionResult&) {
    return QList<QWidget*>{new QPushButton(QStringLiteral("New drill"))};
  };
  ExerciseSessionView view(services.context, {"Weak keys", nullptr, {}, exercises, 92, {}},
                           std::move(handlers), std::move(extras));
  view.resize(1100, 900);
  view.show();
  QApplication::setActiveWindow(&view);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  EXPECT_EQ(view.intro(), nullptr);
  ASSERT_NE(view.header(), nullptr);
  EXPECT_EQ(view.header()->promptText(), "Your weak keys.");
  EXPECT_EQ(view.header()->focusKeyLabels(), QStringList({"J", "Q"}));
  EXPECT_EQ(QApplication::focusWidget(), view.typingArea()->input());
  // Two keys finish the first exercise, which reports one checkpoint and brings up the second.
  // That one has no focus keys, so the labels vanish.
  QTest::keyClicks(view.typingArea()->input(), "jj");
  EXPECT_EQ(checkpoints, 1);
  EXPECT_EQ(view.header()->counterText(), "Exercise 2 of 2");
  EXPECT_TRUE(view.header()->focusKeyLabels().isEmpty());
  // The text is "ja", so x is wrong, yet it fills the last position and ends the session. Three of
  // four keystrokes right make 75%, one star.
  QTest::keyClicks(view.typingArea()->input(), "jx");

  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results.first().stars, 1);
  SessionResultView* result = view.resultView();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->title()->text(), "Good start");
  EXPECT_EQ(result->figureTexts(), QStringList({"Accuracy 75%", "Typed 4", "Mistakes 1"}));
  ASSERT_NE(result->findChild<QLabel*>(), nullptr);
  QStringList labels;
  for (const QLabel* label : result->findChildren<QLabel*>())
    labels.append(label->text());
  EXPECT_TRUE(labels.contains("Report for 4 keystrokes"));
  // The added action follows the built-in button. With no lesson behind the session there is no
  // link to a next lesson or to all lessons.
  EXPECT_EQ(buttonTexts(result), QStringList({"Try again", "New drill"}));
  EXPECT_EQ(QApplication::focusWidget(), result->title());
}

}  // namespace
}  // namespace keystrel::course::ui
