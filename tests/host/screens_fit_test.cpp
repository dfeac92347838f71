// Every screen, sheet and dialog fits every window from the narrowest up: no control is cut
// off by what holds it, and nothing needs scrolling sideways.

#include <limits>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "course/ui/exercise_session_view.h"
#include "course/ui/lesson_screen.h"
#include "course/ui/session_intro_view.h"
#include "input/ui/typing_area.h"
#include "home/tour.h"
#include "home/ui/guided_tour.h"
#include "home/ui/licences_sheet.h"
#include "home/ui/tour_dialog.h"
#include "keyboard/layout_summary.h"
#include "keyboard/ui/keyboard_chooser_sheet.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "practice/ui/weak_keys_screen.h"
#include "records/recovery_outcome.h"
#include "shell/interface_preferences.h"
#include "shell/screens.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/recovery_notice_dialog.h"
#include "shell/ui/sidebar.h"
#include "shell/ui/theme_menu.h"
#include "shell/ui/top_bar.h"
#include "support/framed_screens.h"
#include "typing/ui/history_screen.h"
#include "typing/ui/test_settings_dialog.h"

// GoogleTest finds a PrintTo by argument-dependent lookup, so it must live in the namespace of the
// type it prints: QSize is global, and so is this one. Inside a keystrel namespace it would not be
// found, and a failed case would print the size in another form.
inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << "x" << size.height();
}

namespace keystrel::shell {
// Stands in keystrel::shell because ScreenId does, so that a failed case names the screen by its
// id text.
inline void PrintTo(ScreenId screen, std::ostream* out) {
  *out << screenById(screen).idText.toStdString();
}
}  // namespace keystrel::shell

namespace keystrel::host {
namespace {

// Both parameterised suites take their windows from here, so a size added here adds a case for
// every screen and one for every overlay test.
constexpr QSize kWindows[] = {{900, 600}, {1280, 720}, {1920, 1080}};

// Names a widget for a failure message. The text of a label or button replaces the accessible name
// even when it is empty, in which case only the class name is left.
QString describe(const QWidget* widget) {
  // The meta-object gives the name with its namespaces, and the last section drops them:
  // "keystrel::shell::ui::FocusRing" becomes "FocusRing".
  QString name = QString::fromLatin1(widget->metaObject()->className()).section("::", -1);
  QString text = widget->accessibleName();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  // Forty characters are enough to recognise a long paragraph without flooding the message.
  if (!text.isEmpty()) name += QStringLiteral(" \"%1\"").arg(text.left(40));
  return name;
}

// Gives the chain of holders from the outermost inwards. It leaves `top` itself out, as that is
// the same for every cut.
QString pathOf(const QWidget* widget, const QWidget* top) {
  QStringList names;
  for (const QWidget* w = widget; w && w != top; w = w->parentWidget())
    names.prepend(describe(w));
  return names.join(QStringLiteral(" > "));
}

bool scrollsUpAndDown(const QWidget* viewport) {
  // A scroll area has other children besides its viewport, its scroll bars among them, so having
  // one as the parent is not enough: the widget must be the viewport itself. An area whose
  // vertical bar is always off counts as not scrolling, so what lies below its edge is reported as
  // cut.
  const auto* scroll = qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget());
  return scroll && scroll->viewport() == viewport &&
         scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

// A control: a widget that takes the focus, or one that holds nothing else shown.
bool isControl(const QWidget* widget) {
  // Focus decides first, so a control built from several inner widgets is still measured as a
  // whole.
  if (widget->focusPolicy() != Qt::NoFocus) return true;
  for (const QObject* child : widget->children()) {
    const auto* inner = qobject_cast<const QWidget*>(child);
    // isHidden() tells only whether the child itself was hidden, so the answer does not depend on
    // whether the ancestors are on show. Child windows are passed over because they are not drawn
    // inside this widget.
    if (inner && !inner->isWindow() && !inner->isHidden()) return false;
  }
  return true;
}

// Every shown control under `top` that what holds it cuts, with the side and by how much.
QStringList cutControls(const QWidget* top) {
  QStringList cuts;
  for (const QWidget* widget : top->findChildren<const QWidget*>()) {
    // isVisibleTo() asks whether the widget would show if `top` did, which leaves out pages and
    // panels that are hidden at the moment. An empty widget has nothing to cut.
    if (!widget->isVisibleTo(top) || widget->size().isEmpty() || !isControl(widget)) continue;
    // A focus ring is not a control for this check, so its own rectangle is never reported.
    if (qobject_cast<const shell::ui::FocusRing*>(widget)) continue;
    // The control and each of its holders are mapped into the coordinates of `top`, so that their
    // edges can be compared directly.
    const QRect rect(widget->mapTo(top, QPoint(0, 0)), widget->size());
    // Past a viewport that scrolls up and down, any height can be brought into view.
    bool scrolled = false;
    // Walks outwards and looks at `top` as the last holder, since the window can cut a control
    // that its nearer holders leave whole.
    for (const QWidget* holder = widget->parentWidget(); holder;
         holder = holder == top ? nullptr : holder->parentWidget()) {
      QRect area(holder->mapTo(top, QPoint(0, 0)), holder->size());
      // Set before the edges are compared, so it covers the viewport itself, and kept for every
      // holder further out. Left and right are still checked there.
      scrolled = scrolled || scrollsUpAndDown(holder);
      if (scrolled) {
        // A quarter of the int range is far beyond any window, yet leaves room for the
        // subtractions below without overflow.
        constexpr int kFar = std::numeric_limits<int>::max() / 4;
        area.setTop(-kFar);
        area.setBottom(kFar);
      }
      // A positive number is the count of pixels past that edge. QRect counts its last pixel as
      // its right edge on both sides of the subtraction: a control at x 880 and 40 wide ends at
      // 919, a window 900 wide at 899, so 20 px are cut on the right.
      const int sides[] = {area.left() - rect.left(), rect.right() - area.right(),
                           area.top() - rect.top(), rect.bottom() - area.bottom()};
      const char* names[] = {"left", "right", "top", "bottom"};
      QStringList cut;
      for (int i = 0; i < 4; ++i) {
        if (sides[i] > 0) cut << QStringLiteral("%1 px on the %2").arg(sides[i]).arg(names[i]);
      }
      if (cut.isEmpty()) continue;
      cuts << QStringLiteral("%1 is cut %2 by %3")
                  .arg(pathOf(widget, top), cut.join(QStringLiteral(" and ")), describe(holder));
      // Only the nearest holder that cuts is told; those further out would often repeat the same
      // cut.
      break;
    }
  }
  for (const auto* scroll : top->findChildren<const QAbstractScrollArea*>()) {
    if (!scroll->isVisibleTo(top)) continue;
    // The range of the bar is read, not whether the bar shows, so content that is too wide is
    // found even where the bar is hidden by policy.
    const int sideways = scroll->horizontalScrollBar()->maximum();
    if (sideways > 0) {
      cuts << QStringLiteral("%1 scrolls sideways by %2 px").arg(pathOf(scroll, top)).arg(sideways);
    }
  }
  return cuts;
}

QString windowName(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

using Case = std::tuple<shell::ScreenId, QSize>;

// Each case gets a fixture of its own, and with it a new window and new services, so no preference
// or theme carries over from one case to the next.
class ScreensFit : public ::testing::TestWithParam<Case> {
 protected:
  // Every cut in both themes, each told with the theme.
  QStringList cutsInBothThemes() {
    QStringList cuts;
    for (const bool dark : {false, true}) {
      // The layout must settle after the change of theme and before the measuring, or the sizes of
      // the earlier theme would be measured. The dark theme stays on afterwards, and the next call
      // begins by going back to light.
      framed.services.appearance.change(dark);
      framed.settle();
      for (const QString& cut : cutControls(&framed.window))
        cuts << QStringLiteral("%1: %2").arg(dark ? "dark" : "light", cut);
    }
    return cuts;
  }

  testing::FramedScreens framed;
};

TEST_P(ScreensFit, NoControlIsCutAndNothingScrollsSideways) {
  const auto [screen, size] = GetParam();
  framed.show(size);
  for (const bool open : {true, false}) {
    // The preference is set before the screen opens, so that the screen is laid out beside the
    // wanted sidebar from the start.
    framed.services.preferences.update([open](shell::InterfacePreferences prefs) {
      prefs.sidebarCollapsed = !open;
      return prefs;
    });
    framed.open(screen);
    // Where the preference alone does not give the wanted state, the button in the top bar is
    // clicked. The assertion below then stops the case rather than measure the same state twice.
    if (framed.frame->sidebar()->isOpen() != open)
      QTest::mouseClick(framed.frame->topBar()->sidebarToggle(), Qt::LeftButton);
    framed.settle();
    ASSERT_EQ(framed.frame->sidebar()->isOpen(), open);
    const QStringList cuts = cutsInBothThemes();
    EXPECT_TRUE(cuts.isEmpty()) << "sidebar " << (open ? "open" : "closed") << ":\n"
                                << cuts.join('\n').toStdString();
  }
}

std::vector<std::tuple<shell::ScreenId, QSize>> everyScreenAndWindow() {
  std::vector<std::tuple<shell::ScreenId, QSize>> cases;
  for (const shell::ScreenDefinition& screen : shell::screenTable()) {
    for (const QSize size : kWindows)
      cases.emplace_back(screen.id, size);
  }
  return cases;
}

// GoogleTest allows only letters, digits and underscores in a case name, so the hyphens go:
// "weak-keys" at 900 by 600 becomes "weakkeys_900x600".
std::string screenCaseName(const ::testing::TestParamInfo<Case>& info) {
  QString id = shell::screenById(std::get<0>(info.param)).idText;
  return (id.remove('-') + '_' + windowName(std::get<1>(info.param))).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreensFit, ::testing::ValuesIn(everyScreenAndWindow()),
                         screenCaseName);

// A suite of its own, so that it can be given one case for each window. Added to ScreensFit, these
// tests would run again for every screen.
class OverlaysFit : public ScreensFit {};

TEST_P(OverlaysFit, SheetsDialogsAndMenusFit) {
  const QSize size = std::get<1>(GetParam());
  framed.show(size);
  shell::ui::AppContext& context = framed.services.context;
  // Measures the whole window, so a cut in the screen beneath an overlay fails here too. It
  // expects rather than asserts, so one bad overlay does not hide the next.
  const auto expectFit = [&](const QString& what) {
    framed.settle();
    const QStringList cuts = cutsInBothThemes();
    EXPECT_TRUE(cuts.isEmpty()) << what.toStdString() << ":\n" << cuts.join('\n').toStdString();
  };

  // Each overlay is closed before the next one opens, so that a cut is reported under the right
  // name.
  auto* settings = typing::ui::TestSettingsDialog::openOver(&framed.window, context);
  expectFit(QStringLiteral("test settings"));
  settings->dismiss();

  auto* chooser = keyboard::ui::KeyboardChooserSheet::openOver(&framed.window, context);
  for (const QString& region : keyboard::layoutGroups()) {
    chooser->selectRegion(region);
    expectFit(QStringLiteral("keyboard chooser on ") + region);
  }
  chooser->dismiss();

  shell::ui::ThemeMenu* theme = framed.frame->topBar()->themeMenu();
  theme->open();
  expectFit(QStringLiteral("theme menu"));
  theme->close();

  framed.open(shell::ScreenId::History);
  auto* history =
      qobject_cast<typing::ui::HistoryScreen*>(framed.frame->content()->currentScreen());
  ASSERT_NE(history, nullptr);
  // The dialog is reached as a learner would reach it, by the button's text. If that text changes,
  // nothing is clicked and the assertion on clearDialog() fails.
  for (auto* button : history->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("Clear history"))
      QTest::mouseClick(button, Qt::LeftButton);
  }
  ASSERT_NE(history->clearDialog(), nullptr);
  expectFit(QStringLiteral("clearing the history"));
  history->clearDialog()->dismiss();

  auto* tour = new home::ui::GuidedTour(framed.window, context);
  tour->request();
  for (int step = 1; step <= home::kTourSteps; ++step) {
    // The dialog is asked for anew at every step instead of being kept, and must still be there
    // before it is measured and its button clicked.
    ASSERT_NE(tour->dialog(), nullptr);
    expectFit(QStringLiteral("the tour at step %1").arg(step));
    tour->dialog()->nextButton()->click();
  }
  auto* licences =
      home::ui::LicencesSheet::openOver(&framed.window, context.palette, context.motion);
  expectFit(QStringLiteral("the licences"));
  licences->dismiss();

  shell::ui::showRecoveryNotice(&framed.window, records::RecoveryOutcome::Damaged,
                                framed.services.palette, framed.services.motion);
  expectFit(QStringLiteral("recovery notice"));
}

// A lesson in each of its phases: the resume card, an exercise, exploring and the result.
TEST_P(OverlaysFit, LessonsFitInEveryPhase) {
  framed.show(std::get<1>(GetParam()));
  // The record is filled before any lesson opens, so that the lesson finds the checkpoint when it
  // is built.
  course::LearningRecordValue record(framed.services.records, framed.services.wallClock);
  record.completeLesson("meet-the-keyboard", 100, {});
  record.saveCheckpoint({"home-row", 2, 20, 1, {}, "2026-12-14T10:00:00.000Z"});
  // Returns null when another screen has come up. An ASSERT cannot be used in a lambda that
  // returns a value, so the callers assert on the result.
  const auto openLesson = [&](const QString& id) {
    framed.services.navigation.navigate(shell::ScreenPlace::lesson(id));
    framed.settle();
    auto* lesson =
        qobject_cast<course::ui::LessonScreen*>(framed.frame->content()->currentScreen());
    return lesson ? lesson->sessionView() : nullptr;
  };
  const auto expectFit = [&](const QString& what) {
    framed.settle();
    const QStringList cuts = cutsInBothThemes();
    EXPECT_TRUE(cuts.isEmpty()) << what.toStdString() << ":\n" << cuts.join('\n').toStdString();
  };

  course::ui::ExerciseSessionView* session = openLesson("home-row");
  ASSERT_NE(session, nullptr);
  expectFit(QStringLiteral("the resume card"));
  session->intro()->startButton()->click();
  ASSERT_TRUE(session->typingArea() && session->typingArea()->isVisible());
  expectFit(QStringLiteral("an exercise"));

  session = openLesson("meet-the-keyboard");
  ASSERT_NE(session, nullptr);
  // From here the session is driven by direct calls, not by clicks, and the view has to follow it
  // to the result.
  session->session().start();
  session->session().explorePress(QStringLiteral("Dead"), QStringLiteral("Quote"));
  expectFit(QStringLiteral("exploring"));
  session->session().finishExplore();
  ASSERT_TRUE(session->resultView() && session->resultView()->isVisible());
  expectFit(QStringLiteral("the result"));
}

// The practice hub and the weak-key drill with weak keys to show, and the drill's report.
TEST_P(OverlaysFit, WeakKeysFitWithTheirDrillAndReport) {
  framed.show(std::get<1>(GetParam()));
  course::LearningRecordValue record(framed.services.records, framed.services.wallClock);
  course::KeyStatsMap stats;
  for (const QString& key : {QStringLiteral("e"), QStringLiteral("r"), QStringLiteral(";")})
    stats[key] = {20, 12, {}};
  record.recordKeyStats(stats);
  const auto expectFit = [&](const QString& what) {
    framed.settle();
    const QStringList cuts = cutsInBothThemes();
    EXPECT_TRUE(cuts.isEmpty()) << what.toStdString() << ":\n" << cuts.join('\n').toStdString();
  };
  framed.services.navigation.navigate(shell::ScreenId::Practice);
  expectFit(QStringLiteral("the practice hub"));

  framed.services.navigation.navigate(shell::ScreenId::WeakKeys);
  framed.settle();
  auto* screen =
      qobject_cast<practice::ui::WeakKeysScreen*>(framed.frame->content()->currentScreen());
  ASSERT_TRUE(screen && screen->session());
  expectFit(QStringLiteral("the weak-key drill"));
  // The loop has no count of its own: it runs until the typed characters have taken the session
  // out of its Practice phase.
  course::ExerciseSession& session = screen->session()->session();
  while (session.phase() == course::SessionPhase::Practice)
    session.apply(input::TypingAction::typed(QStringLiteral("~")));
  ASSERT_TRUE(screen->session()->resultView() && screen->session()->resultView()->isVisible());
  expectFit(QStringLiteral("the report"));
}

// The suite shares its parameter type with ScreensFit, so a screen must be given. Home only fills
// the place, as the overlay tests read nothing but the size.
std::vector<std::tuple<shell::ScreenId, QSize>> everyWindow() {
  std::vector<std::tuple<shell::ScreenId, QSize>> cases;
  for (const QSize size : kWindows)
    cases.emplace_back(shell::ScreenId::Home, size);
  return cases;
}

std::string windowCaseName(const ::testing::TestParamInfo<Case>& info) {
  return windowName(std::get<1>(info.param)).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, OverlaysFit, ::testing::ValuesIn(everyWindow()),
                         windowCaseName);

// The keyboard and the hands under the test take the height left in view, down to the
// smallest keyboard, so they show whole even in the smallest window; the taller the window,
// the larger they are.
TEST(PracticeAidsFit, TheAidsUnderTheTestTakeTheHeightLeftInView) {
  // The widget keeps this margin on either side, so taking it off twice leaves the width of the
  // keyboard as drawn.
  const int margins = 2 * static_cast<int>(keyboard::ui::OnScreenKeyboard::kMargin);
  int smaller = 0;
  // The order matters: heights rise from 600 to 1080, and each keyboard must be strictly wider
  // than the one before, which `smaller` holds.
  for (const QSize window :
       {QSize(900, 600), QSize(1120, 640), QSize(1280, 720), QSize(1920, 1080)}) {
    testing::FramedScreens framed;
    framed.show(window);
    framed.open(shell::ScreenId::Test);
    auto* aids = framed.window.findChild<keyboard::ui::PracticeAidsPanel*>();
    ASSERT_NE(aids, nullptr);
    const QWidget* view = framed.frame->content()->viewport();
    // The lower edge of the panel, in the viewport's coordinates, may touch the bottom of the view
    // but not pass it.
    EXPECT_LE(aids->mapTo(view, QPoint(0, aids->height())).y(), view->height()) << window.width();
    const int keyboardWidth = aids->keyboard()->width() - margins;
    EXPECT_GE(keyboardWidth, 240) << window.width();
    EXPECT_GT(keyboardWidth, smaller) << window.width();
    smaller = keyboardWidth;
  }
}

}  // namespace
}  // namespace keystrel::host
