#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/hand_caption.h"
#include "keyboard/ui/hand_drawing.h"
#include "keyboard/ui/key_button.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "records/json.h"
#include "shell/ui/palette.h"
#include "support/shell_services.h"
#include "typing/test_settings_value.h"

namespace keystrel::keyboard::ui {
namespace {

const KeyboardLayout& layout(const char* id) {
  return layoutById(QString::fromUtf8(id));
}

KeyHighlight highlightFor(const QString& character, const KeyboardLayout& on, bool colorized) {
  const std::optional<KeyTarget> target = targetForCharacter(character, on);
  KeyHighlight highlight;
  highlight.targetCode = target->code;
  highlight.shiftFinger = target->shiftFinger;
  highlight.altGr = target->altGr;
  highlight.colorized = colorized;
  return highlight;
}

const KeyPlacement& placementOf(const OnScreenKeyboard& keyboard, const QString& code) {
  for (const KeyPlacement& placement : keyboard.geometry().keys) {
    if (placement.key.code == code) return placement;
  }
  ADD_FAILURE() << "no key " << code.toStdString();
  return keyboard.geometry().keys.front();
}

// The colour of a key's face near its lower left corner, clear of its legends.
QColor faceColour(OnScreenKeyboard& keyboard, const QString& code) {
  const QImage image = keyboard.grab().toImage();
  const QRectF rect =
      placementOf(keyboard, code).rect.translated(keyboard.keyboardRect().topLeft());
  return image.pixelColor(
      QPointF(rect.left() + rect.width() * 0.15, rect.top() + rect.height() * 0.75).toPoint());
}

class KeyboardWidgets : public ::testing::Test {
 protected:
  testing::ShellServices services;
  shell::ui::Palette& palette = services.palette;
};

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

  QSignalSpy selected(&keyboard, &OnScreenKeyboard::keySelected);
  ASSERT_NE(a, nullptr);
  QTest::mouseClick(a, Qt::LeftButton);
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.at(0).at(0).toString(), "a");
  EXPECT_EQ(selected.at(0).at(1).toString(), "a");
}

class PracticeAids : public KeyboardWidgets {
 protected:
  void hint(const char* character) {
    panel.setHint(
        targetForCharacter(QString::fromUtf8(character), services.preferences.currentLayout()));
  }
  typing::TestSettingsValue settings{services.records, services.wallClock};
  PracticeAidsPanel panel{services.context};
};

TEST_F(PracticeAids, HintRaisesTheFingerAndTintsTheShiftPinky) {
  hint("A");
  EXPECT_EQ(panel.leftHand()->activeFinger(), Finger::LeftPinky);
  EXPECT_EQ(panel.leftHand()->secondaryFinger(), Finger::RightPinky);
  EXPECT_EQ(panel.rightHand()->secondaryFinger(), Finger::RightPinky);
  EXPECT_EQ(panel.caption()->sentence(), "Left pinky on A and Shift with your right pinky");
  EXPECT_EQ(panel.keyboard()->lookOf("ShiftRight").state, KeyState::Target);

  panel.setHint(std::nullopt);
  EXPECT_EQ(panel.leftHand()->activeFinger(), std::nullopt);
  EXPECT_EQ(panel.caption()->sentence(), "Start typing to follow along");
  EXPECT_EQ(panel.keyboard()->lookOf("a").state, KeyState::Idle);
}

TEST_F(PracticeAids, AltGrTintsTheRightThumb) {
  services.preferences.chooseLayout("de");
  hint("@");
  EXPECT_EQ(panel.rightHand()->secondaryFinger(), Finger::Thumb);
  EXPECT_EQ(panel.leftHand()->secondaryFinger(), std::nullopt);
  EXPECT_EQ(panel.keyboard()->lookOf("AltRight"), (KeyLook{KeyState::Target, {}, Finger::Thumb}));
  EXPECT_TRUE(panel.caption()->sentence().endsWith("and AltGr with your right thumb"));
}

TEST_F(PracticeAids, FlashesThePressedKeyWithItsFeedback) {
  hint("a");
  panel.setPressed("s", PressFeedback::Wrong);
  EXPECT_EQ(panel.keyboard()->lookOf("s").feedback, PressFeedback::Wrong);
  panel.setPressed(std::nullopt, std::nullopt);
  EXPECT_EQ(panel.keyboard()->lookOf("s").state, KeyState::Idle);
}

TEST_F(PracticeAids, ShowsOnlyTheAidsTheSettingsAsk) {
  panel.show();
  settings.updateSettings([](typing::TestSettings& s) { s.showHandGuide = false; });
  EXPECT_TRUE(panel.isVisible());
  EXPECT_FALSE(panel.leftHand()->isVisible());
  EXPECT_TRUE(panel.keyboard()->isVisible());
  settings.updateSettings([](typing::TestSettings& s) { s.showKeyboard = false; });
  EXPECT_FALSE(panel.isVisible());
}

}  // namespace
}  // namespace keystrel::keyboard::ui
#include <QScrollArea>
