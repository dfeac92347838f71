/*
 * Follows the practice screen as the learning record, the layout and the window width change
 * beneath it. Key figures are recorded through a second view of the record, and the screen must
 * pick them up by itself. The weak keys panel moves between its three cases, while the drill cards
 * show keys or an example and open their drills. Several checks follow a change with no event
 * processing in between, so those updates must happen at once.
 */
#include "practice/ui/practice_screen.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/key_stats_recorder.h"
#include "course/learning_record_value.h"
#include "keyboard/key_state.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "practice/ui/drill_card.h"
#include "practice/ui/key_row_preview.h"
#include "practice/ui/practice_test_support.h"
#include "practice/ui/weak_key_list.h"
#include "practice/ui/weak_keys_card.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "support/shell_services.h"

namespace keystrel::practice::ui {
namespace {

class PracticeScreenTest : public ::testing::Test, public testing::PracticeScreenFixture {
 protected:
  // The screen is built before anything is typed, so each test starts from an empty record and
  // sees later changes arrive.
  void SetUp() override { screen = show(new PracticeScreen(services.context)); }
  // Shows the window and waits until the platform exposes it, then processes events so the layout
  // has settled at the new width. A failed ASSERT returns only from this helper, and the calling
  // test carries on.
  void showAt(int width) {
    window.resize(width, 2400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }

  PracticeScreen* screen = nullptr;
};

TEST_F(PracticeScreenTest, ThePanelFollowsTheRecordThroughItsThreeCases) {
  showAt(1280);
  WeakKeysCard* panel = screen->weakKeys();
  EXPECT_EQ(panel->title()->text(), "No weak keys yet");
  // isVisibleTo(panel) asks whether the button would show if the panel did, so the answer does not
  // depend on the panel's own ancestors.
  EXPECT_TRUE(panel->testButton()->isVisibleTo(panel));
  EXPECT_TRUE(panel->lessonsButton()->isVisibleTo(panel));
  EXPECT_FALSE(panel->practiseButton()->isVisibleTo(panel));
  EXPECT_FALSE(panel->keyboardColumn()->isVisibleTo(panel));

  // Ten presses with none wrong leave a record that is not empty but has no weak keys, which is
  // the second case.
  elsewhere.recordKeyStats(testing::tenPressesEach({{"a", 0}}));
  EXPECT_EQ(panel->title()->text(), "No weak keys right now");
  EXPECT_EQ(panel->hint(), "Worked out from every lesson, drill, test and game on this computer.");

  // Wrong presses out of ten set the accuracy: 3 wrong gives 70%, 2 gives 80% and 1 gives 90%. The
  // list below runs from the weakest key to the strongest.
  elsewhere.recordKeyStats(testing::tenPressesEach({{"e", 3}, {"r", 2}, {"j", 1}}));
  EXPECT_EQ(panel->title()->text(), "Your weak keys");
  EXPECT_EQ(panel->lead(),
            "3 keys need attention. A drill built from exactly these, mixed with the home keys "
            "beside them.");
  EXPECT_EQ(panel->keyList()->spokenLines(),
            QStringList({"E, 70%, Left middle", "R, 80%, Left index", "J, 90%, Right index"}));
  EXPECT_FALSE(panel->testButton()->isVisibleTo(panel));
  ASSERT_TRUE(panel->recommendedButton()->isVisibleTo(panel));
  // Top row and left hand both hold E and R, and the tie goes to the category with fewer keys.
  EXPECT_EQ(panel->recommendedButton()->text(), "Top row drill");
  EXPECT_EQ(panel->recommendedButton()->accessibleName(), "Recommended drill: Top row drill");
  EXPECT_EQ(panel->hint(),
            "The top row drill holds 2 of these keys (E, R) in a whole-row workout. Worked out "
            "from every lesson, drill, test and game on this computer.");
  EXPECT_TRUE(panel->keyboardColumn()->isVisibleTo(panel));
  // The keyboard is lit by lower-case key codes, while the list speaks capital labels.
  EXPECT_EQ(panel->keyboard()->highlight().highlightCodes, QStringList({"e", "r", "j"}));

  panel->recommendedButton()->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::drill("top-row"));
  panel->practiseButton()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::WeakKeys);
}

// The layout is chosen first because the presses are recorded against the current layout. With 4
// of 10 wrong the key counts as weak at 60%, but no category contains it, so the button is hidden
// and the hint loses its first sentence.
TEST_F(PracticeScreenTest, AKeyNoCategoryHoldsHasNoRecommendedDrill) {
  services.preferences.chooseLayout("de");
  elsewhere.recordKeyStats(testing::tenPressesEach({{QStringLiteral("\u00F6"), 4}},
                                                   services.preferences.currentLayout()));
  WeakKeysCard* panel = screen->weakKeys();
  EXPECT_EQ(panel->keyList()->spokenLines(), QStringList({"\u00D6, 60%, Right pinky"}));
  EXPECT_FALSE(panel->recommendedButton()->isVisibleTo(panel));
  EXPECT_EQ(panel->hint(), "Worked out from every lesson, drill, test and game on this computer.");
}

TEST_F(PracticeScreenTest, TheKeyboardColumnNeedsAWideWindow) {
  // A weak key is needed first, because without one the keyboard column stays hidden at any width
  // and the narrow check would pass for the wrong reason.
  elsewhere.recordKeyStats(testing::tenPressesEach({{"e", 3}}));
  showAt(1000);
  EXPECT_FALSE(screen->weakKeys()->keyboardColumn()->isVisibleTo(screen->weakKeys()));
  window.resize(1280, 2400);
  // Lets the resize reach the panel. The column is hidden at 1000 and shown at 1280, so the switch
  // lies somewhere between the two.
  QApplication::processEvents();
  EXPECT_TRUE(screen->weakKeys()->keyboardColumn()->isVisibleTo(screen->weakKeys()));
}

TEST_F(PracticeScreenTest, TheCardsShowTheirKeysOrAnExampleAndOpenTheirDrills) {
  QStringList ids;
  for (const DrillCard* card : screen->cards())
    ids.append(card->practiceId());
  EXPECT_EQ(ids, QStringList({"home-row", "top-row", "bottom-row", "numbers", "left-hand",
                              "right-hand", "words", "sentences"}));

  // The bar marks the gap between the hands. A drill for one hand has nothing on the other side,
  // so its rows carry no bar.
  EXPECT_EQ(screen->card("home-row")->keyRows()->rowTexts(), QStringList{"A S D F | J K L ;"});
  EXPECT_EQ(screen->card("left-hand")->keyRows()->rowTexts(),
            QStringList({"Q W E R T", "A S D F G", "Z X C V B"}));
  EXPECT_EQ(screen->card("words")->example(), "step read part world toward stand");
  EXPECT_EQ(screen->card("sentences")->example(), "Every answer starts with a better question.");
  EXPECT_EQ(screen->card("words")->accessibleName(), "Practise Common words");
  // The accessible description ends with the same keys or example that the card draws, so nothing
  // is offered to the eye alone.
  EXPECT_TRUE(
      screen->card("home-row")->accessibleDescription().endsWith("Keys: A, S, D, F, J, K, L, ;"));
  EXPECT_TRUE(screen->card("sentences")
                  ->accessibleDescription()
                  .endsWith("For example: Every answer starts with a better question."));

  // The labels follow the layout: the French home row ends in M.
  services.preferences.chooseLayout("fr");
  EXPECT_EQ(screen->card("home-row")->keyRows()->rowTexts(), QStringList{"Q S D F | J K L M"});

  showAt(1280);
  DrillCard* numbers = screen->card("numbers");
  // Return on a focused card must open its drill, so the cards can be used without a mouse.
  numbers->setFocus(Qt::TabFocusReason);
  QTest::keyClick(numbers, Qt::Key_Return);
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::drill("numbers"));
}

}  // namespace
}  // namespace keystrel::practice::ui
