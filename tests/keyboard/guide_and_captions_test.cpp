/*
 * Checks the texts and choices that surround the keyboard picture: the one-line summary of a
 * layout, the caption under the hands, the role of each drawn finger, and which key a guide
 * selects. A selection starts from a character, with or without the code it was chosen on, or from
 * a key press, and ends in a key target or in nothing. Expected targets are partly taken from the
 * plain character lookup, so the two must agree.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "keyboard/character_targets.h"
#include "keyboard/guide_selection.h"
#include "keyboard/hand_caption_text.h"
#include "keyboard/hand_shape.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/layout_summary.h"
#include "keyboard_printers.h"

namespace keystrel::keyboard {
namespace {

// Takes UTF-8 ids so that the tables can hold plain C strings.
const KeyboardLayout& layout(const char* id) {
  return layoutById(QString::fromUtf8(id));
}

// The last part of the summary varies: a count of differing keys, a note on AltGr letters when the
// keys are the same, or a note on the default for the US layout itself.
TEST(LayoutSummary, NamesFamilyFormAndDifference) {
  EXPECT_EQ(layoutSummary(layout("uk")), "QWERTY · tall Enter · 6 keys differ from a US keyboard");
  EXPECT_EQ(layoutSummary(layout("pl")),
            "QWERTY · flat Enter · the same keys as a US keyboard, with its own letters on AltGr");
  EXPECT_EQ(layoutSummary(layout("us")),
            "QWERTY · flat Enter · the keyboard Keystrel shows until you choose another");
  EXPECT_EQ(layoutSummary(layout("br")),
            "QWERTY · tall Enter and one more key · 10 keys differ from a US keyboard");
}

TEST(LayoutSummary, GroupsKeepTheOrderOfTheLayouts) {
  EXPECT_EQ(layoutGroups(), QStringList({"English", "Germanic and Nordic", "Romance", "French",
                                         "Central Europe", "Turkic"}));
  QStringList french;
  for (const KeyboardLayout* each : layoutsInGroup("French"))
    french.append(each->name);
  EXPECT_EQ(french, QStringList({"French", "Belgian"}));
}

TEST(HandCaption, NamesFingerKeyShiftAndAltGr) {
  // Plain fields, not optionals, in the table: GCC 12 misreads optionals in constant arrays.
  struct Case {
    std::optional<Finger> finger;
    std::optional<Finger> shiftFinger;
    bool altGr;
    const char* key;  // null for none
    const char* layout;
    const char* sentence;
  };
  // The caption grows with what is known: no finger gives the invitation to type, a finger without
  // a key gives its name, and a key adds its label in the layout's own capital. Shift names the
  // pinky that holds it, AltGr the right thumb.
  const Case cases[] = {
      {std::nullopt, std::nullopt, false, nullptr, "us", "Start typing to follow along"},
      {Finger::LeftPinky, Finger::RightPinky, false, "a", "us",
       "Left pinky on A and Shift with your right pinky"},
      {Finger::LeftPinky, std::nullopt, true, "q", "de",
       "Left pinky on Q and AltGr with your right thumb"},
      {Finger::RightPinky, std::nullopt, false, "i", "tr", "Right pinky on İ"},
      {Finger::Thumb, std::nullopt, false, nullptr, "us", "Thumb"},
  };
  for (const Case& c : cases) {
    HandCaptionInputs inputs{c.finger, c.shiftFinger, c.altGr, std::nullopt};
    // A null pointer must leave the optional empty; converting it would store a null string, which
    // still counts as a key being present.
    if (c.key) inputs.key = QString::fromUtf8(c.key);
    EXPECT_EQ(handCaption(inputs, layout(c.layout)).sentence(), QString::fromUtf8(c.sentence))
        << c.sentence;
  }
  // The emphasised part stops before the Shift instruction.
  EXPECT_EQ(handCaption({Finger::LeftPinky, Finger::RightPinky, false, "a"}, layout("us")).strong,
            "Left pinky on A");
}

TEST(HandShape, RolesOfTheDrawnFingers) {
  // Bars are numbered from the pinky on either hand: 0 on the right is the pinky and 3 on the left
  // is the index finger.
  EXPECT_EQ(fingerOfBar(HandSide::Right, 0), Finger::RightPinky);
  EXPECT_EQ(fingerOfBar(HandSide::Left, 3), Finger::LeftIndex);
  EXPECT_EQ(fingerRole(Finger::Thumb, Finger::Thumb, std::nullopt), FingerRole::Active);
  // The arguments are the finger asked about, the one that strikes and the one that holds the
  // modifier, so the thumb is secondary when it holds AltGr.
  EXPECT_EQ(fingerRole(Finger::Thumb, Finger::LeftPinky, Finger::Thumb), FingerRole::Secondary);
  EXPECT_EQ(fingerRole(Finger::RightPinky, Finger::LeftPinky, Finger::RightPinky),
            FingerRole::Secondary);
  EXPECT_EQ(fingerRole(Finger::LeftRing, Finger::LeftPinky, Finger::RightPinky), FingerRole::Other);
}

TEST(GuideSelection, AKeyChosenByCodeKeepsItsOwnKey) {
  // The dead circumflex of the French top row is its own key, not AltGr+9.
  const auto dead = guideTarget({"^", "["}, layout("fr"));
  // Stops here when there is no target, because the following lines dereference it.
  ASSERT_TRUE(dead);
  EXPECT_EQ(dead->code, "[");
  EXPECT_EQ(dead->finger, Finger::RightPinky);
  EXPECT_FALSE(dead->altGr);
  // A dead key no layout map can type still selects its key.
  ASSERT_TRUE(guideTarget({"´", "="}, layout("de")));

  // After a change of layout the character counts, not the key it was chosen on.
  EXPECT_EQ(guideTarget({"ö", ";"}, layout("us")), std::nullopt);
  // On French "a" sits on code "q". On US that code types "q", so the stored code is set aside and
  // "a" is looked up afresh.
  EXPECT_EQ(guideTarget({"a", "q"}, layout("us")), targetForCharacter("a", layout("us")));
  EXPECT_EQ(guideTarget({"f", std::nullopt}, layout("de")), targetForCharacter("f", layout("de")));
  EXPECT_EQ(guideTarget({"", std::nullopt}, layout("us")), std::nullopt);
}

TEST(GuideSelection, KeyPressesSelectOnlyTypedCharacters) {
  struct Case {
    const char* name;
    input::KeyEvent event;
    std::optional<QString> code;
  };
  // Built separately because the short lists in the table set just the two text fields of the
  // event.
  input::KeyEvent ctrlA{"a", "KeyA"};
  ctrlA.ctrl = true;
  // The selected code is that of the key, so a capital "A" selects "a". Held Ctrl selects nothing,
  // nor do named keys, whose text is longer than one character, nor a letter the US layout lacks.
  const Case cases[] = {
      {"letter", {"A", "KeyA"}, "a"},
      {"space", {" ", "Space"}, " "},
      {"shortcut", ctrlA, std::nullopt},
      {"named_key", {"Enter", "Enter"}, std::nullopt},
      {"dead_key", {"Dead", "BracketLeft"}, std::nullopt},
      {"not_on_layout", {"é", ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<KeyTarget> target = guideKeyPress(c.event, layout("us"));
    EXPECT_EQ(target ? std::optional<QString>(target->code) : std::nullopt, c.code) << c.name;
  }
}

TEST(GuideSelection, ChartShowsEachKeysOwnCapital) {
  EXPECT_EQ(chartLabel("a", layout("us")), "A");
  EXPECT_EQ(chartLabel(" ", layout("us")), "Space");
  // The chart writes the capital out in full, two letters for one, while the micro sign keeps its
  // form.
  EXPECT_EQ(chartLabel("ß", layout("de")), "SS");
  EXPECT_EQ(chartLabel("µ", layout("be")), "µ");
  EXPECT_EQ(chartLabel("i", layout("tr")), "İ");
  EXPECT_EQ(chartLabel("ı", layout("tr")), "I");
  EXPECT_EQ(chartLabel(";", layout("us")), ";");
}

}  // namespace
}  // namespace keystrel::keyboard
