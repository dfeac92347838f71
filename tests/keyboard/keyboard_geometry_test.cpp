/*
 * Checks how a keyboard layout and a width become key rectangles, legend sizes and hit testing,
 * and how the practice row scales the keyboard together with the hands. The geometry tests build a
 * KeyboardGeometry, look keys up by code through placementOf, and compare edges and gaps with a
 * small tolerance because the sizes are rounded doubles. Tests about legends pass fakeWidth as the
 * text measure, so their expected numbers do not depend on installed fonts. The PracticeAidsRow
 * tests at the end need no layout and work from the width, two switches and an optional height
 * limit.
 */
#include "keyboard/keyboard_geometry.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "keyboard/key_codes.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/practice_aids_layout.h"

namespace keystrel::keyboard {
namespace {

// Searches the keys one by one. An unknown code records a failure but still returns the first key,
// so the test runs on, which requires a geometry with at least one key. The reference points into
// the geometry, so the caller must keep that object in a variable.
const KeyPlacement& placementOf(const KeyboardGeometry& geometry, const QString& code) {
  for (const KeyPlacement& placement : geometry.keys) {
    if (placement.key.code == code) return placement;
  }
  ADD_FAILURE() << "no key " << code.toStdString();
  return geometry.keys.front();
}

TEST(KeyboardGeometry, EveryLayoutFillsItsRowsEdgeToEdgeWithEvenGaps) {
  constexpr double kWidth = 736;
  for (const KeyboardLayout& layout : keyboardLayouts()) {
    SCOPED_TRACE(layout.id.toStdString());
    const KeyboardGeometry geometry = keyboardGeometry(layout, kWidth);
    // At 736 wide the height is 736 * 5.2 / 15, about 255.15, and the gap is 736 * 0.007, about
    // 5.15.
    EXPECT_NEAR(geometry.size.height(), kWidth * 5.2 / 15, 1e-9);
    EXPECT_NEAR(geometry.gap, kWidth * 0.007, 1e-9);
    for (qsizetype k = 0; k < geometry.keys.size(); ++k) {
      const QRectF& rect = geometry.keys.at(k).rect;
      EXPECT_GE(rect.left(), -1e-9);
      EXPECT_LE(rect.right(), kWidth + 1e-9);
      EXPECT_LE(rect.bottom(), geometry.size.height() + 1e-9);
      // A row ends where the next key has another top, compared exactly, so the keys must be
      // listed row by row from left to right. The lower cell of a tall Enter has to keep its row's
      // top, or the key before it would count as the last and fail the right edge check.
      const bool lastInRow =
          k + 1 == geometry.keys.size() || geometry.keys.at(k + 1).rect.top() != rect.top();
      if (lastInRow) {
        EXPECT_NEAR(rect.right(), kWidth, 1e-9);
      } else {
        EXPECT_NEAR(geometry.keys.at(k + 1).rect.left() - rect.right(), geometry.gap, 1e-9);
      }
    }
  }
}

TEST(KeyboardGeometry, TallEnterCellsJoinAcrossTheRowGap) {
  for (const QString id : {"uk", "br"}) {
    SCOPED_TRACE(id.toStdString());
    const KeyboardGeometry geometry = keyboardGeometry(layoutById(id), 700);
    const QRectF upper = placementOf(geometry, QString(kEnter)).rect;
    const QRectF lower = placementOf(geometry, QString(kEnterLower)).rect;
    // No gap remains between the two cells, unlike between other rows, so together they read as
    // one key with a straight right edge.
    EXPECT_NEAR(upper.bottom(), lower.top(), 1e-9);
    EXPECT_NEAR(upper.right(), lower.right(), 1e-9);
  }
  const KeyboardGeometry us = keyboardGeometry(layoutById(QStringLiteral("us")), 700);
  const QRectF enter = placementOf(us, QString(kEnter)).rect;
  // An Enter that fills one row has no second cell to meet and stays as tall as a letter key.
  EXPECT_NEAR(enter.height(), placementOf(us, "a").rect.height(), 1e-9);
}

TEST(KeyboardGeometry, SmallLegendsDropAtTheirWidths) {
  struct Case {
    double width;
    bool shift;
    bool altGr;
  };
  // Each pair of widths straddles a threshold: shift legends appear from 545 and AltGr legends
  // from 641.
  for (const Case& c : {Case{544, false, false}, Case{545, true, false}, Case{640, true, false},
                        Case{641, true, true}}) {
    const KeyboardGeometry geometry = keyboardGeometry(defaultLayout(), c.width);
    EXPECT_EQ(geometry.shiftLegends, c.shift) << c.width;
    EXPECT_EQ(geometry.altGrLegends, c.altGr) << c.width;
  }
  // 13.3 is 1.9% of 700. The same share of 300 would be 5.7 and of 1200 would be 22.8, but the
  // size is held at 12 and 15 there.
  EXPECT_DOUBLE_EQ(keyboardGeometry(defaultLayout(), 300).labelPx, 12);
  EXPECT_DOUBLE_EQ(keyboardGeometry(defaultLayout(), 700).labelPx, 13.3);
  EXPECT_DOUBLE_EQ(keyboardGeometry(defaultLayout(), 1200).labelPx, 15);
}

// Every character as wide as 0.6 of the size, a little wider in the modifiers' face.
double fakeWidth(const QString& text, LegendFace face, double px) {
  // Five characters at 10 px measure 30 in the Label face and 31 in the Modifier face.
  return static_cast<double>(text.size()) * px * (face == LegendFace::Modifier ? 0.62 : 0.6);
}

TEST(KeyboardGeometry, LegendsSitInsideTheirKeys) {
  // 240 lies below both thresholds for the small legends and 736 above both, so the check covers
  // keys with and without them.
  for (const double width : {240.0, 736.0}) {
    const KeyboardGeometry geometry = keyboardGeometry(layoutById("de"), width, fakeWidth);
    for (const KeyPlacement& placement : geometry.keys) {
      SCOPED_TRACE(placement.key.code.toStdString());
      const KeyLegends& legends = placement.legends;
      for (const std::optional<KeyLegend>& legend : {legends.main, legends.shift, legends.altGr}) {
        if (legend) {
          EXPECT_TRUE(placement.rect.contains(legend->rect)) << width;
        }
      }
      if (!legends.icon.isEmpty()) {
        // Only the centre of the icon is tied to the key here, while the legends and the bump must
        // lie inside it whole.
        EXPECT_TRUE(placement.rect.contains(legends.icon.center()));
        EXPECT_DOUBLE_EQ(legends.icon.width(), legends.icon.height());
      }
      if (!legends.homeBump.isEmpty()) {
        EXPECT_TRUE(placement.rect.contains(legends.homeBump));
      }
    }
    // The checks in the loop skip whatever is absent, so they would also pass for a geometry with
    // no bumps or icons. These lines demand that the expected ones exist, and that the lower Enter
    // cell does not repeat the legend of the upper one.
    EXPECT_FALSE(placementOf(geometry, "f").legends.homeBump.isEmpty());
    EXPECT_FALSE(placementOf(geometry, "Backspace").legends.icon.isEmpty());
    EXPECT_FALSE(placementOf(geometry, QString(kEnterLower)).legends.main.has_value());
  }
}

TEST(KeyboardGeometry, ALegendTooWideForItsKeyIsSetSmallerThenShortened) {
  // The room and a text 5 characters wide: 30 px at size 10 in the fake measure.
  struct Case {
    double room;
    QString text;
    double px;
  };
  // With 26 of room, 9 px would need 27, so 8.5 px is used and needs 25.5. Below 7.5 px the size
  // does not fall: with 18 of room five characters would need 22.5 and four need exactly 18, so
  // the last is cut. With 5 of room a single character, 4.5 wide, is left.
  for (const Case& c :
       {Case{30, "AltGr", 10}, Case{26, "AltGr", 8.5}, Case{18, "AltG", 7.5}, Case{5, "A", 7.5}}) {
    SCOPED_TRACE(c.room);
    const KeyLegend legend = fittedLegend("AltGr", LegendFace::Label, 10, c.room, fakeWidth);
    EXPECT_EQ(legend.text, c.text);
    EXPECT_DOUBLE_EQ(legend.px, c.px);
  }

  // On a keyboard as small as it gets, no main legend is wider than its room; at full size
  // every legend keeps its text and the keyboard's sizes.
  const KeyboardGeometry small = keyboardGeometry(layoutById("de"), 240, fakeWidth);
  for (const KeyPlacement& placement : small.keys) {
    if (!placement.legends.main) continue;
    const KeyLegend& main = *placement.legends.main;
    EXPECT_LE(fakeWidth(main.text, main.face, main.px), main.rect.width() + 1e-9)
        << placement.key.code.toStdString();
  }
  const QString altGr = placementOf(small, "AltRight").legends.main->text;
  // The text must have been cut, yet keep the G that tells the key from a plain Alt.
  EXPECT_TRUE(altGr != "AltGr" && altGr.contains('G')) << altGr.toStdString();
  const KeyboardGeometry full = keyboardGeometry(layoutById("de"), 736, fakeWidth);
  for (const KeyPlacement& placement : full.keys) {
    if (!placement.legends.main) continue;
    EXPECT_EQ(placement.legends.main->text, placement.key.label);
    EXPECT_DOUBLE_EQ(placement.legends.main->px,
                     placement.key.modifier ? full.modifierPx : full.labelPx);
  }
}

TEST(KeyboardGeometry, FindsTheKeyUnderAPoint) {
  const KeyboardGeometry geometry = keyboardGeometry(defaultLayout(), 600);
  const QRectF f = placementOf(geometry, "f").rect;
  // Fatal, because the next line dereferences the pointer.
  ASSERT_NE(keyAt(geometry, f.center()), nullptr);
  EXPECT_EQ(keyAt(geometry, f.center())->key.code, "f");
  // The middle of the gap to the right of F belongs to neither neighbour, so a click there finds
  // no key.
  EXPECT_EQ(keyAt(geometry, QPointF(f.right() + geometry.gap / 2, f.center().y())), nullptr);
}

TEST(PracticeAidsRow, HandsAreAsTallAsTheKeyboardAndTheRowShrinksAsAWhole) {
  // The first switch shows the keyboard and the second the hands. With 2000 available the keyboard
  // stops at 736 instead of filling the width.
  const PracticeAidsRow wide = practiceAidsRow(2000, true, true);
  EXPECT_DOUBLE_EQ(wide.keyboard.width(), 736);
  EXPECT_DOUBLE_EQ(wide.leftHand.height(), wide.keyboard.height());
  EXPECT_NEAR(wide.leftHand.width(), wide.keyboard.height() * 210 / 232, 1e-9);
  EXPECT_LT(wide.leftHand.right(), wide.keyboard.left());
  EXPECT_LT(wide.keyboard.right(), wide.rightHand.left());

  const PracticeAidsRow narrow = practiceAidsRow(600, true, true);
  EXPECT_NEAR(narrow.rightHand.right() - narrow.leftHand.left(), 600, 1e-9);
  // Equal ratios at both widths show that hands and keyboard shrink by the same factor.
  EXPECT_NEAR(narrow.keyboard.width() / narrow.leftHand.width(),
              wide.keyboard.width() / wide.leftHand.width(), 1e-9);

  // Without a keyboard there is no height for the hands to copy, so they take a width of their
  // own.
  const PracticeAidsRow handsOnly = practiceAidsRow(2000, false, true);
  EXPECT_DOUBLE_EQ(handsOnly.leftHand.width(), 220);
  EXPECT_TRUE(handsOnly.keyboard.isEmpty());
  EXPECT_DOUBLE_EQ(practiceAidsRow(2000, false, false).height, 0);
}

TEST(PracticeAidsRow, AHeightLimitShrinksTheRowDownToTheSmallestKeyboard) {
  const double fullHeight = practiceAidsRow(2000, true, true).height;
  const struct {
    double width;
    double maxHeight;
    double keyboardWidth;
  } cases[] = {
      {2000, 1000, 736},                  // room enough: as without a limit
      {2000, fullHeight / 2, 368},        // half the height, half the size
      {2000, 10, kAidsKeyboardMinWidth},  // never below the smallest keyboard
      {600, fullHeight, 736 * 600 / (736 + 2 * (fullHeight * 210 / 232 + 16))},  // width rules
  };
  for (const auto& c : cases) {
    const PracticeAidsRow row = practiceAidsRow(c.width, true, true, c.maxHeight);
    EXPECT_NEAR(row.keyboard.width(), c.keyboardWidth, 1e-6) << c.width << ", " << c.maxHeight;
    EXPECT_DOUBLE_EQ(row.leftHand.height(), row.keyboard.height());
    // With equal margins m the left hand starts at m and the right one ends at width - m, so the
    // two add up to the width.
    EXPECT_NEAR(row.rightHand.right() + row.leftHand.left(), c.width, 1e-6) << "centred";
  }
  // Hands shown alone have a smallest width too, which wins over the height limit.
  EXPECT_DOUBLE_EQ(practiceAidsRow(2000, false, true, 10).leftHand.width(), kAidsHandMinWidth);
}

}  // namespace
}  // namespace keystrel::keyboard
