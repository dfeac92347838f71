/*
 * Holds the tour's words and the rules for its state. The state functions take a TourState by
 * value and return the changed copy, so the caller must store the result. A request and a
 * dismissal each clear the other's flag, and the show rule weighs both flags with the current
 * screen and the stored seen mark.
 */
#include "home/tour.h"

#include <algorithm>

#include "home/user_account_words.h"

namespace keystrel::home {

const QList<TourStep>& tourSteps() {
  const QString& forThisUser = userAccountWords().forThisUser;
  // Built on the first call and kept for the run, with the user wording of that call filled in.
  // kTourSteps is a separate constant used by the labels and the step limits, so a step added or
  // removed here means changing it too.
  static const QList<TourStep> steps{
      {QStringLiteral("Welcome to Keystrel"),
       {QStringLiteral("Keystrel teaches you to type without looking at the keys."),
        QStringLiteral("Everything in it works on this computer, with no connection and nothing "
                       "to set up.")}},
      {QStringLiteral("Learn, practise, test"),
       {QStringLiteral("Learn is the course, lesson by lesson, from the home row to the whole "
                       "keyboard."),
        QStringLiteral("Practice is drills for the keys you choose, and for the keys you get "
                       "wrong."),
        QStringLiteral("Test times your speed and accuracy. Play has two typing games.")}},
      {QStringLiteral("Your progress is yours"),
       {QStringLiteral("Your progress is saved on this computer, %1. Keystrel does not send it "
                       "anywhere.")
            .arg(forThisUser),
        QStringLiteral("Home shows what to do next. Progress shows how you are getting on, and is "
                       "where you can clear what is kept.")}},
      {QStringLiteral("Your keyboard"),
       {QStringLiteral("The button on the right edge of the window says which keyboard Keystrel "
                       "is showing. Choose yours there, so the keys on screen match the ones "
                       "under your fingers."),
        QStringLiteral("Until you choose, it is the US keyboard. Your typing is always judged by "
                       "the character your key typed.")}},
      {QStringLiteral("Settings and help"),
       {QStringLiteral("Settings, at the top right, has the test length and text, the on-screen "
                       "keyboard, the hand guide and sound. The button beside it changes the "
                       "theme."),
        QStringLiteral("Help, at the foot of the sidebar, explains how Keystrel works and can "
                       "show you this tour again.")}},
  };
  return steps;
}

QString tourStepLabel(int step) {
  return QStringLiteral("Step %1 of %2").arg(step).arg(kTourSteps);
}

bool tourShows(const TourState& state, shell::ScreenId current, bool tourSeen) {
  if (state.dismissed) return false;
  // An unseen tour with neither flag set shows over Home but not over Help; once requested, it
  // shows over both.
  return state.requested || (current == shell::ScreenId::Home && !tourSeen);
}

TourState requestedTour(TourState state) {
  state.step = 1;
  state.requested = true;
  state.dismissed = false;
  return state;
}

TourState dismissedTour(TourState state) {
  state.dismissed = true;
  state.requested = false;
  return state;
}

TourState nextTourStep(TourState state) {
  // Steps count from 1 and stop at the ends: 4 becomes 5, and 5 stays 5.
  state.step = std::min(state.step + 1, kTourSteps);
  return state;
}

TourState previousTourStep(TourState state) {
  state.step = std::max(state.step - 1, 1);
  return state;
}

}  // namespace keystrel::home
