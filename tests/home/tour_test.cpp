/*
 * Checks the tour's rules as plain functions on a TourState value, without a window. Next,
 * previous, request and dismiss each return a new state, and tourShows combines that state with
 * the current screen and the stored "seen" flag to decide whether the tour is up.
 */
#include "home/tour.h"

#include <gtest/gtest.h>

#include "home/user_account_words.h"

namespace keystrel::home {
namespace {

using shell::ScreenId;

TEST(Tour, ShowsOverHomeUntilSeenAndOnRequestAnywhereUntilDismissed) {
  const TourState fresh;
  const TourState asked = requestedTour(fresh);
  const TourState closed = dismissedTour(fresh);
  struct Case {
    const char* what;
    TourState state;
    ScreenId screen;
    bool seen;
    bool shows;
  };
  // A request outranks both the screen and the seen flag. A dismissal keeps the tour closed even
  // on Home while it is still unseen, until a new request lifts it.
  const Case cases[] = {
      {"first start on Home", fresh, ScreenId::Home, false, true},
      {"not seen, elsewhere", fresh, ScreenId::Help, false, false},
      {"seen, on Home", fresh, ScreenId::Home, true, false},
      {"asked for on Help after it was seen", asked, ScreenId::Help, true, true},
      {"dismissed in this run, back on Home", closed, ScreenId::Home, false, false},
      {"asked for after a dismissal", requestedTour(closed), ScreenId::Test, true, true},
      {"asked for, then dismissed", dismissedTour(asked), ScreenId::Help, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tourShows(c.state, c.screen, c.seen), c.shows) << c.what;
}

TEST(Tour, ARequestStartsAgainFromTheFirstStepAndStepsStayWithinFive) {
  TourState state;
  // Seven moves are more than the tour has steps, so the count has to stop at the last.
  for (int i = 0; i < 7; ++i)
    state = nextTourStep(state);
  EXPECT_EQ(state.step, kTourSteps);
  state = dismissedTour(state);
  EXPECT_FALSE(state.requested);
  state = requestedTour(state);
  // Step 1, requested, no longer dismissed: a request undoes the dismissal and forgets the step
  // reached before.
  EXPECT_EQ(state, (TourState{1, true, false}));
  EXPECT_EQ(previousTourStep(state).step, 1);
  EXPECT_EQ(tourStepLabel(3), "Step 3 of 5");
}

TEST(Tour, FiveStepsNamingWhoseProgressItIs) {
  const QList<TourStep>& steps = tourSteps();
  ASSERT_EQ(steps.size(), kTourSteps);
  EXPECT_EQ(steps.first().title, "Welcome to Keystrel");
  EXPECT_EQ(steps.last().title, "Settings and help");
  EXPECT_EQ(steps[1].paragraphs.size(), 3);
  // Without an argument the words suit the platform the test runs on. The two calls below pin both
  // wordings on any platform.
  EXPECT_TRUE(steps[2].paragraphs[0].contains(userAccountWords().forThisUser));
  EXPECT_EQ(userAccountWords(true).forThisUser, "for this Windows user");
  EXPECT_EQ(userAccountWords(false).forThisUser, "for this user account");
}

}  // namespace
}  // namespace keystrel::home
