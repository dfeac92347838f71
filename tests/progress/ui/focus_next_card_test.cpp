/*
 * Checks that the card of weak keys starts empty, fills as soon as the learning record changes,
 * and leads to practice. The record is written through a separate value on the same services, and
 * no events are processed in between, so the update has to happen during the write.
 */
#include "progress/ui/focus_next_card.h"

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "progress/progress_fixtures.h"
#include "shell/navigation.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"

namespace keystrel::progress::ui {
namespace {

TEST(FocusNextCardTest, ShowsTheWorstFourAndFollowsTheRecord) {
  testing::ShellServices services;
  course::LearningRecordValue learning(services.records, services.wallClock);
  FocusNextCard card(services.context);
  EXPECT_TRUE(card.tiles().isEmpty());
  EXPECT_EQ(card.practiseButton(), nullptr);
  // Written elsewhere: the card follows at once.
  learning.recordKeyStats(keyStatsOf(
      {{"f", 20, 10}, {"j", 20, 12}, {"k", 20, 14}, {"d", 20, 15}, {"s", 20, 16}, {"a", 40, 40}}));
  // Accuracies run 50, 60, 70, 75, 80 and 100%. Four tiles are shown, worst first, so the row ends
  // with D at 75% and S at 80% is cut off.
  ASSERT_EQ(card.tiles().size(), 4);
  EXPECT_EQ(card.tiles().front().label, QStringLiteral("F"));
  EXPECT_EQ(card.tiles().front().accuracy, QStringLiteral("50%"));
  EXPECT_EQ(card.tiles().back().label, QStringLiteral("D"));
  ASSERT_NE(card.practiseButton(), nullptr);
  card.practiseButton()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::WeakKeys);
}

}  // namespace
}  // namespace keystrel::progress::ui
