#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "shell/screens.h"

namespace keystrel::home {

struct TourStep {
  QString title;
  QStringList paragraphs;
};

inline constexpr int kTourSteps = 5;

// The five steps, in order.
const QList<TourStep>& tourSteps();

// "Step 2 of 5".
QString tourStepLabel(int step);

// The tour's state for the whole run: where it stands, whether it was asked for, and whether it
// was closed since.
struct TourState {
  int step = 1;
  bool requested = false;
  bool dismissed = false;

  bool operator==(const TourState&) const = default;
};

// Shown until it is dismissed, while it is asked for, or over Home until it has been seen once.
bool tourShows(const TourState& state, shell::ScreenId current, bool tourSeen);

// Asked for again: from the first step, over whatever screen is showing.
TourState requestedTour(TourState state);
TourState dismissedTour(TourState state);
// One step on or back, within the five.
TourState nextTourStep(TourState state);
TourState previousTourStep(TourState state);

}  // namespace keystrel::home
