/*
 * Drives a whole window frame by navigation, clicks, key presses and theme changes, then reads
 * back what its sidebar, top bar, content area and notices show. State goes in through the
 * fixture's services or through input events, and settle() runs the queued work before the widgets
 * are read. Tests of a busy state navigate directly instead, because settling would finish the
 * page first. Tests that need a tall page or a focusable control register their own Practice
 * screen before they first visit it.
 */
#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/error_view.h"
#include "shell/ui/focus_ring_probe.h"
#include "shell/ui/frame_fixture.h"
#include "shell/ui/saving_notice.h"
#include "shell/ui/scroll_bar_style.h"
#include "shell/ui/sidebar.h"
#include "shell/ui/sidebar_entry.h"
#include "shell/ui/theme_controller.h"
#include "shell/ui/top_bar.h"

namespace keystrel::shell::ui {
namespace {

using testing::FrameFixture;

class FrameTest : public FrameFixture {
 protected:
  void go(const ScreenPlace& place) {
    // Screens are made in deferred work, so without the settle() that follows a test would meet
    // the busy page in place of the screen.
    services.navigation.navigate(place);
    settle();
  }
  void go(ScreenId screen) { go(ScreenPlace{screen, {}, {}}); }
  void pressToggle() {
    QTest::mouseClick(frame->topBar()->sidebarToggle(), Qt::LeftButton);
    settle();
  }
  // Reads the stored preference and not the sidebar itself, so a test can tell a stored close from
  // one that holds for a single screen.
  bool storedCollapsed() { return services.preferences.prefs().sidebarCollapsed; }
  // Practice becomes a page of the given height with one button on it.
  void makePracticeAPage(int height) {
    // SetUp has already registered a bare Practice page, so this later registration has to take
    // its place. Call it before the first visit to Practice, when the page is made.
    registry.add(ScreenId::Practice, [height](const ScreenPlace&, AppContext& context) -> QWidget* {
      auto* page = new QWidget;
      page->setMinimumHeight(height);
      auto* column = new QVBoxLayout(page);
      column->addWidget(new Button(context.palette, QStringLiteral("On the page"), kOutlineButton));
      // The stretch takes the spare height and keeps the button at the top; a widget added to the
      // layout afterwards lands below the stretch, after the button in reading order.
      column->addStretch();
      return page;
    });
  }
  // The names of the Tab stops from the first sidebar entry round to it again.
  QStringList tabStops() {
    QWidget* first = frame->sidebar()->entries().first();
    // Focus is dropped first so that setting it is a real change even when the first entry already
    // had it.
    first->clearFocus();
    first->setFocus(Qt::TabFocusReason);
    QStringList stops;
    // The walk ends when focus comes back to the first entry. The i > 0 test lets the start itself
    // through, and the bound of 60 ends a walk that never comes round.
    for (int i = 0; i < 60; ++i) {
      QWidget* focused = QApplication::focusWidget();
      if (!focused || (i > 0 && focused == first)) break;
      stops.append(focused->accessibleName());
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    return stops;
  }
  // A list and not a single id, so that no marked entry, or two at once, fails the comparison too.
  QList<ScreenId> currentEntries() {
    QList<ScreenId> current;
    for (SidebarEntry* entry : frame->sidebar()->entries()) {
      if (entry->isCurrent()) current.append(entry->screen());
    }
    return current;
  }
};

TEST_F(FrameTest, ALessonClosesTheSidebarAndLearnOpensItAgain) {
  EXPECT_TRUE(frame->sidebar()->isOpen());
  go(ScreenPlace::lesson(QStringLiteral("home-row")));
  EXPECT_FALSE(frame->sidebar()->isOpen());
  // The toggle reports its own expanded state, which has to agree with the sidebar when
  // navigation, and not a press, closed it.
  EXPECT_EQ(frame->topBar()->sidebarToggle()->expanded(), false);
  go(ScreenId::Learn);
  EXPECT_TRUE(frame->sidebar()->isOpen());
}

// Two states are told apart here: the preference that Home writes and follows, and an override
// kept under the screen's id. Closing on Home stores true, opening in a lesson leaves it true, and
// each screen then comes back to its own state.
TEST_F(FrameTest, TheOverrideIsHeldPerScreenAndHomeKeepsThePreference) {
  pressToggle();  // close on Home: stored
  EXPECT_FALSE(frame->sidebar()->isOpen());
  EXPECT_TRUE(storedCollapsed());

  go(ScreenPlace::lesson(QStringLiteral("home-row")));
  pressToggle();  // open during the lesson: not stored
  EXPECT_TRUE(frame->sidebar()->isOpen());
  EXPECT_TRUE(storedCollapsed());

  go(ScreenId::Home);
  EXPECT_FALSE(frame->sidebar()->isOpen());
  go(ScreenPlace::lesson(QStringLiteral("numbers")));  // another lesson: the same screen id
  EXPECT_TRUE(frame->sidebar()->isOpen());
}

// A screen without an entry of its own marks the one it belongs under: History marks Progress,
// while the finger guide and a lesson mark Learn.
TEST_F(FrameTest, TheCurrentEntryIsTheTopLevelScreen) {
  go(ScreenId::History);
  EXPECT_EQ(currentEntries(), QList<ScreenId>{ScreenId::Progress});
  go(ScreenId::FingerGuide);
  EXPECT_EQ(currentEntries(), QList<ScreenId>{ScreenId::Learn});
  go(ScreenPlace::lesson(QStringLiteral("x")));
  EXPECT_EQ(currentEntries(), QList<ScreenId>{ScreenId::Learn});

  // Choosing an entry navigates.
  for (SidebarEntry* entry : frame->sidebar()->entries()) {
    if (entry->screen() == ScreenId::Play) QTest::mouseClick(entry, Qt::LeftButton);
  }
  settle();
  EXPECT_EQ(services.navigation.place().screen, ScreenId::Play);
}

TEST_F(FrameTest, ADifferentKeyShowsTheScreenAfreshAndTheSameKeyKeepsIt) {
  go(ScreenPlace::lesson(QStringLiteral("a")));
  // A QPointer turns null when its page is deleted. The last comparison therefore can't be fooled
  // by a new page made at the old one's address, and it still fails if there is no current screen
  // at all.
  QPointer<QWidget> first = frame->content()->currentScreen();
  ASSERT_TRUE(first);
  go(ScreenPlace::lesson(QStringLiteral("a")));
  EXPECT_EQ(frame->content()->currentScreen(), first.data());
  go(ScreenPlace::lesson(QStringLiteral("b")));
  settle();
  EXPECT_NE(frame->content()->currentScreen(), first.data());
}

TEST_F(FrameTest, ScreensMadeOnFirstUseShowABusyPageMeanwhile) {
  // Navigates without go(), since the busy page is there just until the queued work runs.
  services.navigation.navigate(ScreenId::Progress);
  EXPECT_TRUE(frame->content()->isBusy());
  settle();
  EXPECT_FALSE(frame->content()->isBusy());
  ASSERT_TRUE(frame->content()->currentScreen());
  EXPECT_EQ(frame->content()->currentScreen()->accessibleName(), QStringLiteral("Progress"));

  go(ScreenId::Home);
  services.navigation.navigate(ScreenId::Progress);  // made before: at once
  EXPECT_FALSE(frame->content()->isBusy());
}

TEST_F(FrameTest, TheSavingNoticeFollowsTheStoreWithoutAnyNavigation) {
  EXPECT_FALSE(frame->savingNotice()->isVisible());
  // From here the database refuses commits, so the write below fails once settle() has run the
  // store's queued work.
  services.database->refuseCommits = true;
  services.store.writeRecord(records::StorageKeys::progress, QStringLiteral("{}"));
  settle();
  EXPECT_TRUE(frame->savingNotice()->isVisible());
  EXPECT_EQ(frame->savingNotice()->accessibleName(), SavingNotice::kText);

  services.database->refuseCommits = false;
  // The write that succeeds is to another key than the refused one, and the notice still goes.
  services.store.writeRecord(records::StorageKeys::history, QStringLiteral("[]"));
  settle();
  EXPECT_FALSE(frame->savingNotice()->isVisible());
}

TEST_F(FrameTest, ThePageStandsInTheMiddleOfAWideWindow) {
  window.resize(1900, 1000);
  go(ScreenId::Progress);
  QWidget* page = frame->content()->currentScreen();
  ASSERT_TRUE(page);
  settle();
  const QRect area = frame->content()->viewport()->rect();
  const QRect placed(page->mapTo(frame->content()->viewport(), QPoint(0, 0)), page->size());
  EXPECT_EQ(placed.width(), ContentArea::kMaxPageWidth);
  // Compares the free space on both sides. An odd remainder can't be halved: 7 spare pixels split
  // into 3 and 4, hence the tolerance of 1.
  EXPECT_NEAR(placed.left() - area.left(), area.right() - placed.right(), 1);
}

TEST_F(FrameTest, TheEdgeTabStaysAtTheMiddleOfTheRightEdgeInTheFreeStrip) {
  auto* tab = new QWidget;
  tab->setFixedSize(ContentArea::kKeyboardTabRoom, 76);
  frame->setEdgeTab(tab);
  // The second size shows that the tab is placed again on a resize and not just when it is set.
  for (const QSize size : {QSize(1120, 640), QSize(1500, 900)}) {
    window.resize(size);
    settle();
    // QRect::right() is the last column inside the rectangle, so a tab flush with the edge of a
    // frame 1120 wide ends at 1119.
    EXPECT_EQ(tab->geometry().right(), frame->width() - 1);
    // Whole-pixel rounding needs the tolerance: in a frame 640 high a tab of 76 stands from 282 to
    // 357, whose centre is 319, while half the height is 320.
    EXPECT_NEAR(tab->geometry().center().y(), frame->height() / 2, 1);
    QWidget* page = frame->content()->currentScreen();
    ASSERT_TRUE(page);
    // The mapped point is the first column past the page, so it may equal the tab's left edge
    // without any overlap.
    EXPECT_LE(page->mapTo(frame, QPoint(page->width(), 0)).x(), tab->x());
  }
}

TEST_F(FrameTest, EnterOnASidebarEntryNavigates) {
  for (SidebarEntry* entry : frame->sidebar()->entries()) {
    if (entry->screen() != ScreenId::Practice) continue;
    entry->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entry, Qt::Key_Return);
  }
  settle();
  EXPECT_EQ(services.navigation.place().screen, ScreenId::Practice);
}

TEST_F(FrameTest, OnlyNamedControlsTakeTheFocus) {
  // Tab through the whole frame once: every stop is a control with a name.
  frame->sidebar()->entries().first()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 12; ++i) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_FALSE(focused->accessibleName().isEmpty()) << focused->metaObject()->className();
    // Qt gives scroll areas keyboard focus by default, which would add a stop with nothing to
    // operate.
    EXPECT_NE(focused, frame->content());
    QTest::keyClick(focused, Qt::Key_Tab);
  }
}

TEST_F(FrameTest, TheSavingNoticeIsNeverCutShort) {
  services.database->refuseCommits = true;
  services.store.writeRecord(records::StorageKeys::progress, QStringLiteral("{}"));
  settle();
  ASSERT_TRUE(frame->savingNotice()->isVisible());
  QLabel* text = frame->savingNotice()->textLabel();
  EXPECT_EQ(text->text(), SavingNotice::kText);
  // Wrapping lets the text grow downwards in a narrow strip, where a single line would be clipped
  // at the side.
  EXPECT_TRUE(text->wordWrap());
  // Everything the text needs at its width fits inside the strip.
  EXPECT_GE(text->height(), text->heightForWidth(text->width()));
  EXPECT_LE(text->geometry().bottom(), frame->savingNotice()->height());
}

TEST_F(FrameTest, ScreenReadersHearTheBusyPageAndTheLearningGroup) {
  // Left unsettled so that the busy page is still in place when its accessible interface is
  // queried.
  services.navigation.navigate(ScreenId::Progress);
  ASSERT_TRUE(frame->content()->isBusy());
  QAccessibleInterface* page = nullptr;
  for (QWidget* widget : frame->content()->widget()->findChildren<QWidget*>()) {
    if (widget->accessibleName() == QStringLiteral("Loading"))
      page = QAccessible::queryAccessibleInterface(widget);
  }
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->state().busy);
  settle();

  QAccessibleInterface* learning = nullptr;
  for (QWidget* widget : frame->sidebar()->findChildren<QWidget*>()) {
    QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(widget);
    // Qt may return no interface for a widget, so the pointer is tested before its role is asked
    // for.
    if (candidate && candidate->role() == QAccessible::Grouping &&
        candidate->text(QAccessible::Name) == QStringLiteral("Learning"))
      learning = candidate;
  }
  ASSERT_TRUE(learning);
  QStringList members;
  for (int i = 0; i < learning->childCount(); ++i) {
    // Invisible children stay in the accessible tree with this state set; they are passed over
    // because a reader would not announce them.
    if (!learning->child(i)->state().invisible)
      members.append(learning->child(i)->text(QAccessible::Name));
  }
  // The first name is the group's own heading, and the entries follow in the order they are read.
  EXPECT_EQ(members, (QStringList{"Learning", "Learn", "Practice", "Play", "Test", "Progress"}));
}

TEST_F(FrameTest, EveryLabelFollowsAThemeChange) {
  // The builder returns null, which the view counts as a failure. Its parent is the frame, so the
  // search for labels below reaches inside it.
  auto* guard = new ErrorView(
      services.palette, []() -> QWidget* { return nullptr; }, frame);
  ASSERT_TRUE(guard->hasFailed());
  services.theme.setTheme(ThemeChoice::Dark);
  // Read after the switch, so these are the dark values. No settle() comes between, which means
  // the labels must be recoloured within setTheme itself.
  const QList<QColor> dark{services.palette.color(ColourRole::Foreground),
                           services.palette.color(ColourRole::MutedForeground),
                           services.palette.color(ColourRole::Background)};
  for (QLabel* label : frame->findChildren<QLabel*>()) {
    EXPECT_TRUE(dark.contains(label->palette().color(QPalette::WindowText)))
        << label->text().toStdString();
  }
}

TEST_F(FrameTest, HostOperationsAreWithinReach) {
  // The call goes in through the context that screens receive and is read back from the fixture's
  // own host, which shows that the two are joined.
  EXPECT_TRUE(services.context.host.openWebPage(QStringLiteral("https://keystrel.app/help")));
  EXPECT_EQ(services.host.openedPages, QStringList{QStringLiteral("https://keystrel.app/help")});
}

TEST_F(FrameTest, TheTopBarNamesTheArea) {
  go(ScreenId::History);
  EXPECT_EQ(frame->topBar()->findChildren<QLabel*>().first()->text(), QStringLiteral("Progress"));
}

TEST_F(FrameTest, TabFollowsTheFrameAsItIsReadWithTheEdgeTabLast) {
  makePracticeAPage(400);
  // Qt adds a new widget at the end of the window's focus chain. Setting the tab before the page
  // exists, and adding a control to the page later, would both leave the tab too early unless the
  // order is put right again.
  frame->setEdgeTab(new Button(services.palette, QStringLiteral("Edge tab"), kOutlineButton));
  go(ScreenId::Practice);  // a screen made after the tab
  QWidget* page = frame->content()->currentScreen();
  ASSERT_TRUE(page);
  // A control the screen makes later, as a fresh typing area is for each attempt.
  page->layout()->addWidget(
      new Button(services.palette, QStringLiteral("Made later"), kOutlineButton));
  settle();

  const QStringList stops = tabStops();
  ASSERT_GE(stops.size(), 3);
  EXPECT_EQ(stops.first(), QStringLiteral("Home"));
  EXPECT_EQ(stops.mid(stops.size() - 3), (QStringList{"On the page", "Made later", "Edge tab"}))
      << stops.join(u", ").toStdString();
  EXPECT_LT(stops.indexOf(frame->topBar()->practiceSettings()->accessibleName()),
            stops.indexOf(QStringLiteral("On the page")));
}

TEST_F(FrameTest, ThePageKeepsItsSidePaddingAndTheScrollBarLeavesTheTabsStrip) {
  makePracticeAPage(3000);
  go(ScreenId::Practice);
  ContentArea* content = frame->content();
  // The two narrower windows keep the page below its greatest width, so the padding decides its
  // sides; at 1900 the greatest width applies and the page is centred.
  for (const int width : {900, 1120, 1900}) {
    SCOPED_TRACE(width);
    window.resize(width, 640);
    settle();
    QWidget* page = content->currentScreen();
    ASSERT_TRUE(page);
    const QRect area = content->viewport()->rect();
    const QRect placed(page->mapTo(content->viewport(), QPoint(0, 0)), page->size());
    if (width < 1900) {
      EXPECT_EQ(placed.left(), ContentArea::kSidePadding);
      // Uses x plus width because QRect::right() is one less: in an area 800 wide, a page at 30
      // that is 740 wide leaves 30, where right() would give 31.
      EXPECT_EQ(area.width() - placed.x() - placed.width(), ContentArea::kSidePadding);
    } else {
      EXPECT_EQ(placed.width(), ContentArea::kMaxPageWidth);
      EXPECT_NEAR(placed.left(), area.width() - placed.x() - placed.width(), 1);
    }
    QScrollBar* bar = content->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QRect barInFrame(bar->mapTo(frame, QPoint(0, 0)), bar->size());
    EXPECT_LE(barInFrame.x() + barInFrame.width(), frame->width() - ContentArea::kKeyboardTabRoom);
    // The viewport has to end where the bar begins or before it, so the bar covers none of the
    // page.
    EXPECT_LE(content->viewport()->mapTo(frame, QPoint(area.width(), 0)).x(), barInFrame.x());
  }
}

TEST_F(FrameTest, ScrollBarsTakeTheThemesColoursAndFollowAChange) {
  makePracticeAPage(3000);
  go(ScreenId::Practice);
  QScrollBar* bar = frame->content()->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  auto* style = qobject_cast<ScrollBarStyle*>(bar->style());
  ASSERT_NE(style, nullptr);
  // Whichever theme the window starts in, this sequence makes at least two real changes, one in
  // each direction.
  for (const ThemeChoice theme : {ThemeChoice::Dark, ThemeChoice::Light, ThemeChoice::Dark}) {
    services.theme.setTheme(theme);
    settle();
    // What is on screen after the change, not a fresh drawing.
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QPoint origin = bar->mapTo(&window, QPoint(0, 0));
    const int x = origin.x() + bar->width() / 2;
    // The page is scrolled to its top, so the thumb is at the upper end and a point 4 pixels above
    // the bar's foot shows bare track.
    const QColor track = shot.pixelColor(x, origin.y() + bar->height() - 4);
    const QColor beside = shot.pixelColor(origin.x() - 2, origin.y() + bar->height() - 4);
    EXPECT_EQ(track.name(), beside.name()) << "the track is clear";
    // The thumb is at least kMinimumThumb long and starts at the top, so half that length down
    // falls on it.
    const QColor thumb = shot.pixelColor(x, origin.y() + ScrollBarStyle::kMinimumThumb / 2);
    const QColor paint = style->thumbColour(false);
    const double a = paint.alphaF();
    // The thumb's paint may be translucent, so the expected colour is blended over the track:
    // black at alpha 0.4 on white gives 0.4 × 0 + 0.6 × 1 = 0.6 in each channel. The tolerance of
    // 3 absorbs rounding.
    const QColor expected =
        QColor::fromRgbF(static_cast<float>(a * paint.redF() + (1 - a) * track.redF()),
                         static_cast<float>(a * paint.greenF() + (1 - a) * track.greenF()),
                         static_cast<float>(a * paint.blueF() + (1 - a) * track.blueF()));
    EXPECT_TRUE(testing::nearColour(thumb, expected, 3))
        << thumb.name().toStdString() << " not " << expected.name().toStdString();
  }
}

// Every Tab stop of the frame with a ring shows it whole, on the sidebar's current entry's
// fill, its plain entries and the top bar, in both themes.
TEST_F(FrameTest, FocusRingsAreDrawnWholeAroundEveryStop) {
  for (const ThemeChoice theme : {ThemeChoice::Light, ThemeChoice::Dark}) {
    SCOPED_TRACE(theme == ThemeChoice::Light ? "light" : "dark");
    services.theme.setTheme(theme);
    settle();
    QWidget* first = frame->sidebar()->entries().first();
    first->clearFocus();
    first->setFocus(Qt::TabFocusReason);
    int ringed = 0;
    for (int i = 0; i < 30; ++i) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_TRUE(focused);
      if (i > 0 && focused == first) break;
      // Stops without a ring are passed over, and the count after the loop keeps the test from
      // succeeding with nothing examined.
      if (testing::ringOf(focused)) {
        ++ringed;
        // The window is grabbed anew for each stop, because the ring moves with the focus.
        testing::expectRingDrawnWhole(focused, window.grab().toImage(), services.palette);
      }
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_GE(ringed, 10);  // seven entries and the top bar's three buttons
  }
}

}  // namespace
}  // namespace keystrel::shell::ui
