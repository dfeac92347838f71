/*
 * Checks the on-screen keyboard alone, then inside the practice aids panel beside its hand
 * drawings and caption. A character is resolved to a target on some layout and handed over as a
 * KeyHighlight or a cue; the tests then read back either the look the widgets report or the pixels
 * they paint. Palette, preferences, records and frame ticks come from one ShellServices per test.
 * The two tests about animation first turn reduced motion off and show the panel, then move time
 * on by ticking frames by hand.
 */
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_geometry.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/hand_caption.h"
#include "keyboard/ui/hand_drawing.h"
#include "keyboard/ui/key_button.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "records/json.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/shell_services.h"
#include "typing/test_settings_value.h"

namespace keystrel::keyboard::ui {
namespace {

const KeyboardLayout& layout(const char* id) {
  return layoutById(QString::fromUtf8(id));
}

// The character must be typeable on the given layout, because the optional target is read without
// a test. Fields not set here, such as the pressed key and the finger map, keep their defaults.
KeyHighlight highlightFor(const QString& character, const KeyboardLayout& on, bool colorized) {
  const std::optional<KeyTarget> target = targetForCharacter(character, on);
  KeyHighlight highlight;
  highlight.targetCode = target->code;
  highlight.shiftFinger = target->shiftFinger;
  highlight.altGr = target->altGr;
  highlight.colorized = colorized;
  return highlight;
}

// Where two pictures of one size differ, as the smallest rectangle holding every difference.
QRect differingArea(const QImage& a, const QImage& b) {
  // Both pictures are brought to one pixel format first, so that a screen grab and a widget grab
  // stored differently still compare by colour alone.
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  // Equal pictures leave here with a null rectangle, so the slow walk over the pixels happens only
  // when a test is about to fail.
  if (first == second) return {};
  QRect area;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      // Uniting with a null rectangle gives the other one, so the first difference sets the area
      // and later ones stretch it: differences at (3, 5) and (10, 7) end as x 3, y 5, width 8,
      // height 3.
      if (first.pixel(x, y) != second.pixel(x, y)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

const KeyPlacement& placementOf(const OnScreenKeyboard& keyboard, const QString& code) {
  for (const KeyPlacement& placement : keyboard.geometry().keys) {
    if (placement.key.code == code) return placement;
  }
  // An unknown code fails the test without stopping it. The first key stands in so that there is
  // something to return, which needs a geometry with at least one key.
  ADD_FAILURE() << "no key " << code.toStdString();
  return keyboard.geometry().keys.front();
}

// The colour of a key's face near its lower left corner, clear of its legends.
QColor faceColour(OnScreenKeyboard& keyboard, const QString& code) {
  // The grab paints the widget afresh, so the colour belongs to the highlight set just before the
  // call. Key rectangles are relative to the keyboard's own rectangle and must be moved by its
  // corner to match the picture; a 40 by 40 key then at (100, 50) is sampled at (106, 80).
  const QImage image = keyboard.grab().toImage();
  const QRectF rect =
      placementOf(keyboard, code).rect.translated(keyboard.keyboardRect().topLeft());
  return image.pixelColor(
      QPointF(rect.left() + rect.width() * 0.15, rect.top() + rect.height() * 0.75).toPoint());
}

class KeyboardWidgets : public ::testing::Test {
 protected:
  testing::ShellServices services;
  // Refers into services, so it has to be declared after it.
  shell::ui::Palette& palette = services.palette;
};

// On the US layout a capital A needs two keys, the letter under the left pinky and the right Shift
// under the other pinky, so one highlight must light both. The key s shows that a neighbour keeps
// its plain face.
TEST_F(KeyboardWidgets, TargetKeysFillWithTheirFingersColourOrTheTextColour) {
  OnScreenKeyboard keyboard(palette, services.motion, layout("us"));
  keyboard.resize(736, 256);
  keyboard.setHighlight(highlightFor("A", layout("us"), true));
  EXPECT_EQ(faceColour(keyboard, "a"), palette.color(Finger::LeftPinky));
  EXPECT_EQ(faceColour(keyboard, "ShiftRight"), palette.color(Finger::RightPinky));
  EXPECT_EQ(faceColour(keyboard, "s"), palette.color(shell::ColourRole::KeyFace));

  keyboard.setHighlight(highlightFor("A", layout("us"), false));
  EXPECT_EQ(faceColour(keyboard, "a"), palette.color(shell::ColourRole::Foreground));
  EXPECT_EQ(keyboard.lookOf("q").state, KeyState::Idle);
}

// The tall Enter is made of two placements, Enter and EnterLower, and the highlight names only the
// first. The lower cell must follow it, and no seam may show where the two meet.
TEST_F(KeyboardWidgets, ATallEnterIsDrawnAsOneKeyLitOrIdle) {
  for (const char* id : {"uk", "de"}) {
    SCOPED_TRACE(id);
    OnScreenKeyboard keyboard(palette, services.motion, layout(id));
    keyboard.resize(736, keyboard.heightForWidth(736));
    for (const bool target : {true, false}) {
      KeyHighlight highlight;
      // Without a target code the highlight lights nothing, which gives the idle picture.
      if (target) highlight.targetCode = "Enter";
      keyboard.setHighlight(highlight);
      const QImage image = keyboard.grab().toImage();
      const QPointF origin = keyboard.keyboardRect().topLeft();
      const QRectF upper = placementOf(keyboard, "Enter").rect.translated(origin);
      const QRectF lower = placementOf(keyboard, "EnterLower").rect.translated(origin);
      // Across the join, over the whole width of the lower cell bar its corners, only face.
      const QColor face = faceColour(keyboard, "EnterLower");
      EXPECT_EQ(face, palette.color(target ? shell::ColourRole::Foreground
                                           : shell::ColourRole::KeyModifier));
      // Rounding inwards keeps partly covered edge pixels out of the comparison: a lower cell from
      // 600.3 to 640.7 is checked from x 603 up to and including 637.
      const int left = static_cast<int>(std::ceil(lower.left() + 2));
      const int right = static_cast<int>(std::floor(lower.right() - 2));
      const double gap = keyboard.geometry().gap;
      // The rows start above the gap under the upper cell and end inside the lower one. With a
      // bottom of 150, a gap of 4 and a lower top of 150 they run from 143 to 153. The assertion
      // inside stops at the first wrong pixel instead of reporting each one.
      for (int y = static_cast<int>(upper.bottom() - gap - 3); y <= lower.top() + 3; ++y) {
        for (int x = left; x < right; ++x)
          ASSERT_EQ(image.pixelColor(x, y), face) << target << " at " << x << "," << y;
      }
      // The ring beside the join is as light as anywhere else on that side: no darker band
      // where two rings overlap.
      if (target) {
        // Four pixels to the right of the cell lies the ring, not the face. A translucent ring
        // painted twice at the join would differ there from the ring at half height.
        const int x = static_cast<int>(lower.right()) + 4;
        EXPECT_EQ(image.pixelColor(x, static_cast<int>(lower.top())),
                  image.pixelColor(x, static_cast<int>(lower.center().y())));
      }
    }
  }
}

// Looks at no colours: it is enough that painting runs through and yields a picture. Target,
// pressed key and finger map are set together so that one grab goes through these ways of drawing
// at once.
TEST_F(KeyboardWidgets, PaintsEveryLayoutInBothThemesAtEverySize) {
  for (const bool dark : {false, true}) {
    palette.setTheme(dark ? shell::ResolvedTheme::Dark : shell::ResolvedTheme::Light);
    for (const KeyboardLayout& each : keyboardLayouts()) {
      OnScreenKeyboard keyboard(palette, services.motion, each);
      KeyHighlight highlight = highlightFor("a", each, true);
      highlight.pressedCode = "Enter";
      highlight.showFingerMap = true;
      keyboard.setHighlight(highlight);
      for (const int width : {300, 600, 736}) {
        keyboard.resize(width, keyboard.heightForWidth(width));
        EXPECT_FALSE(keyboard.grab().isNull()) << each.id.toStdString();
      }
    }
  }
}

TEST_F(KeyboardWidgets, ClickableKeysAreNamedButtonsThatReportTheirKey) {
  OnScreenKeyboard keyboard(palette, services.motion, layout("us"));
  keyboard.resize(736, 256);
  EXPECT_TRUE(keyboard.keyButtons().isEmpty());
  // Buttons exist only from this call on. The highlight follows it, and the name of the button for
  // a must then mention the current target.
  keyboard.makeClickable();
  keyboard.setHighlight(highlightFor("A", layout("us"), true));
  QStringList names;
  KeyButton* a = nullptr;
  for (KeyButton* button : keyboard.keyButtons()) {
    EXPECT_FALSE(button->key().modifier);
    names.append(button->accessibleName());
    if (button->key().code == "a") a = button;
  }
  EXPECT_TRUE(names.contains("A, left pinky, current target"));
  EXPECT_TRUE(names.contains("Space, thumb"));
  EXPECT_TRUE(names.contains("Backtick, left pinky"));

  // The spy has to be connected before the click, since it records only signals sent after its
  // creation.
  QSignalSpy selected(&keyboard, &OnScreenKeyboard::keySelected);
  ASSERT_NE(a, nullptr);
  QTest::mouseClick(a, Qt::LeftButton);
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.at(0).at(0).toString(), "a");
  EXPECT_EQ(selected.at(0).at(1).toString(), "a");
}

class PracticeAids : public KeyboardWidgets {
 protected:
  // The layout is read at each call, so a test that wants another one must choose it before
  // hinting.
  void hint(const char* character) {
    panel.setCue(
        {targetForCharacter(QString::fromUtf8(character), services.preferences.currentLayout())});
  }
  // Built on the same records and clock as the panel's services, which is how a change made here
  // reaches the panel.
  typing::TestSettingsValue settings{services.records, services.wallClock};
  PracticeAidsPanel panel{services.context};
};

TEST_F(PracticeAids, HintRaisesTheFingerAndTintsTheShiftPinky) {
  hint("A");
  EXPECT_EQ(panel.leftHand()->activeFinger(), Finger::LeftPinky);
  EXPECT_EQ(panel.leftHand()->secondaryFinger(), Finger::RightPinky);
  // Both drawings report the same secondary finger, although a right pinky can be tinted on only
  // one of them.
  EXPECT_EQ(panel.rightHand()->secondaryFinger(), Finger::RightPinky);
  EXPECT_EQ(panel.caption()->sentence(), "Left pinky on A and Shift with your right pinky");
  EXPECT_EQ(panel.keyboard()->lookOf("ShiftRight").state, KeyState::Target);

  // A cue without a target puts the fingers, the caption and the keys back to rest.
  panel.setCue({});
  EXPECT_EQ(panel.leftHand()->activeFinger(), std::nullopt);
  EXPECT_EQ(panel.caption()->sentence(), "Start typing to follow along");
  EXPECT_EQ(panel.keyboard()->lookOf("a").state, KeyState::Idle);
}

TEST_F(PracticeAids, AltGrTintsTheRightThumb) {
  services.preferences.chooseLayout("de");
  hint("@");
  // Finger::Thumb names no side, unlike the pinkies. Only the right drawing may therefore report
  // it, or the left hand would tint its own thumb for AltGr.
  EXPECT_EQ(panel.rightHand()->secondaryFinger(), Finger::Thumb);
  EXPECT_EQ(panel.leftHand()->secondaryFinger(), std::nullopt);
  EXPECT_EQ(panel.keyboard()->lookOf("AltRight"), (KeyLook{KeyState::Target, {}, Finger::Thumb}));
  EXPECT_TRUE(panel.caption()->sentence().endsWith("and AltGr with your right thumb"));
}

TEST_F(PracticeAids, FlashesThePressedKeyWithItsFeedback) {
  const auto a = targetForCharacter("a", services.preferences.currentLayout());
  panel.setCue({a, "s", PressFeedback::Wrong});
  EXPECT_EQ(panel.keyboard()->lookOf("s").feedback, PressFeedback::Wrong);
  // The same target without a pressed key ends the flash, so the feedback lasts only as long as
  // the cue that carries it.
  panel.setCue({a});
  EXPECT_EQ(panel.keyboard()->lookOf("s").state, KeyState::Idle);
}

// Keystrokes repaint only the keys and fingers whose look changes, fading and lifting them
// frame by frame, often cut short by the next keystroke; what is on screen must still match a
// full drawing of the same moment.
TEST_F(PracticeAids, PartialRepaintsMatchAFullDrawing) {
  services.motion.setReducedMotion(false);
  panel.resize(1100, panel.heightForWidth(1100));
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  const auto onScreenMatchesFullDrawing = [&](const char* step) {
    // Pending paint events must be delivered before the screen is read, or the picture would lag
    // behind the tick. The screen then holds what the partial repaints have added up to, while
    // grab paints the whole panel anew.
    QApplication::processEvents();
    const QImage onScreen = panel.screen()->grabWindow(panel.winId()).toImage();
    const QImage full = panel.grab().toImage();
    ASSERT_EQ(onScreen.size(), full.size()) << step;
    EXPECT_EQ(differingArea(onScreen, full), QRect()) << step;
  };
  const KeyboardLayout& us = services.preferences.currentLayout();
  struct Step {
    const char* name;
    PracticeAidsCue cue;
    int msBeforeNext;  // cut short when below the longest animation, 180 ms
  };
  const Step steps[] = {
      {"left pinky", {targetForCharacter("a", us)}, 200},
      {"right index with Shift", {targetForCharacter("J", us)}, 40},
      {"wrong key flashed", {targetForCharacter("J", us), "k", PressFeedback::Wrong}, 60},
      {"back to the left hand", {targetForCharacter("r", us), "j", PressFeedback::Correct}, 16},
      {"the left hand's fade nearly done", {targetForCharacter("r", us)}, 160},
      {"same finger, now with Shift", {targetForCharacter("R", us)}, 40},
      {"thumb", {targetForCharacter(" ", us)}, 100},
      {"nothing to type", {}, 200},
  };
  for (const Step& step : steps) {
    panel.setCue(step.cue);
    // A step gets as many frames as it takes to reach its time, rounded up: with frames of 16 ms,
    // 40 ms would give three. Each frame is compared, so a stale patch in mid-fade is caught too.
    for (int ms = 0; ms < step.msBeforeNext; ms += shell::ui::Motion::kFrameMs) {
      services.frames.tick(shell::ui::Motion::kFrameMs);
      onScreenMatchesFullDrawing(step.name);
    }
  }
}

// Records where a widget is asked to repaint.
class PaintedRegion : public QObject {
 public:
  QRegion region;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Regions add up until the test clears them. The event is passed on unfiltered, so the widget
    // still paints.
    if (event->type() == QEvent::Paint) region |= static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

// Each key changes on its own time: one that has settled is left alone while typing goes on,
// and a frame repaints only the keys still changing, never the keys around them.
TEST_F(PracticeAids, AFrameRepaintsOnlyTheKeysStillChanging) {
  services.motion.setReducedMotion(false);
  panel.resize(1100, panel.heightForWidth(1100));
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  OnScreenKeyboard& keyboard = *panel.keyboard();
  // Gives the key's drawn area in the widget's coordinates, the same as those of a paint event,
  // rounded outwards to whole pixels.
  const auto keyRect = [&](const char* code) {
    for (const KeyPlacement& placement : keyboard.geometry().keys) {
      if (placement.key.code == code)
        return drawnRect(placement).translated(keyboard.keyboardRect().topLeft()).toAlignedRect();
    }
    ADD_FAILURE() << code;
    return QRect();
  };
  PaintedRegion painted;
  keyboard.installEventFilter(&painted);
  // Clears the record, moves the animations on by one frame and delivers the repaint requests at
  // once. Without that delivery the region would still be empty when it is returned.
  const auto frame = [&] {
    painted.region = {};
    services.frames.tick(shell::ui::Motion::kFrameMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return painted.region;
  };
  const KeyboardLayout& us = services.preferences.currentLayout();
  hint("a");
  for (int i = 0; i < 20; ++i)
    frame();
  EXPECT_TRUE(frame().isEmpty()) << "at rest";

  // The left pinky's keys go dark and the right index's light up; the middle fingers' keys
  // stay as they are.
  hint("j");
  const QRegion first = frame();
  EXPECT_TRUE(first.intersects(keyRect("a")));
  EXPECT_TRUE(first.intersects(keyRect("j")));
  EXPECT_FALSE(first.intersects(keyRect("d")));
  EXPECT_FALSE(first.intersects(keyRect("l")));
  frame();
  frame();

  // The next key, mid-change: the pinky's keys end their own change on time and are then
  // left alone, while the index and middle finger's keys go on changing.
  panel.setCue({targetForCharacter("k", us)});
  // Only the last of the six frames is kept. By then the change begun by j is nine frames old,
  // three before this cue and six after it, while the change towards k is six frames old.
  QRegion late;
  for (int i = 0; i < 6; ++i)
    late = frame();
  EXPECT_TRUE(late.intersects(keyRect("k")));
  EXPECT_FALSE(late.intersects(keyRect("a")));
  EXPECT_FALSE(late.intersects(keyRect("q")));
}

TEST_F(PracticeAids, ShowsOnlyTheAidsTheSettingsAsk) {
  // A child counts as visible only while its parent is shown, so the panel must be shown before
  // the checks mean anything.
  panel.show();
  settings.updateSettings([](typing::TestSettings& s) { s.showHandGuide = false; });
  EXPECT_TRUE(panel.isVisible());
  EXPECT_FALSE(panel.leftHand()->isVisible());
  EXPECT_TRUE(panel.keyboard()->isVisible());
  // With the hand guide still off from the step before, this takes away the last aid, and the
  // panel hides itself as a whole.
  settings.updateSettings([](typing::TestSettings& s) { s.showKeyboard = false; });
  EXPECT_FALSE(panel.isVisible());
}

}  // namespace
}  // namespace keystrel::keyboard::ui
#include <QScrollArea>
