/*
 * Keeps the fixed table of screens and answers questions about it: lookup by enum or text id, the
 * top-level parent, and the key that tells one shown screen from another. The table is built on
 * first use and shared from then on. Lookup by enum indexes it directly, while lookup by text
 * searches it and then goes through the enum.
 */
#include "shell/screens.h"

#include <QtGlobal>

namespace keystrel::shell {
namespace {

QList<ScreenDefinition> buildTable() {
  using S = ScreenId;
  const auto define = [](S id, const char* idText, const char* label, const char* description,
                         const char* area, bool focus, std::optional<S> under, const char* icon) {
    return ScreenDefinition{id,
                            QString::fromUtf8(idText),
                            QString::fromUtf8(label),
                            QString::fromUtf8(description),
                            QString::fromUtf8(area),
                            focus,
                            under,
                            QString::fromUtf8(icon)};
  };
  // Rows must follow the order of ScreenId, because screenById uses the enum value as the index; a
  // row out of place would return another screen's definition. In each row the area repeats the
  // label of the top-level screen it belongs to.
  return {
      define(S::Home, "home", "Home", "What to do next, and how you are getting on.", "Home", false,
             std::nullopt, "house"),
      define(S::Learn, "learn", "Learn", "The course, lesson by lesson.", "Learn", false,
             std::nullopt, "graduation-cap"),
      define(S::FingerGuide, "finger-guide", "Finger guide", "Which finger presses every key.",
             "Learn", false, S::Learn, "hand"),
      define(S::Lesson, "lesson", "Lesson", "One lesson of the course.", "Learn", true, S::Learn,
             "graduation-cap"),
      define(S::Practice, "practice", "Practice", "Drills for the keys you choose.", "Practice",
             false, std::nullopt, "target"),
      define(S::Drill, "drill", "Drill", "One practice drill.", "Practice", true, S::Practice,
             "target"),
      define(S::WeakKeys, "weak-keys", "Weak keys", "A drill from the keys you get wrong.",
             "Practice", true, S::Practice, "crosshair"),
      define(S::Play, "play", "Play", "Two typing games.", "Play", false, std::nullopt,
             "gamepad-2"),
      define(S::CatchLetter, "catch-letter", "Catch the Letter",
             "Catch falling letters with the right finger.", "Play", true, S::Play, "carrot"),
      define(S::RocketTyping, "rocket-typing", "Rocket Typing",
             "Type to power your rocket through space.", "Play", true, S::Play, "rocket"),
      define(S::Test, "test", "Test", "Time your speed and accuracy.", "Test", true, std::nullopt,
             "timer"),
      define(S::Progress, "progress", "Progress", "How you are getting on.", "Progress", false,
             std::nullopt, "chart-line"),
      define(S::History, "history", "History", "Every test you have finished on this computer.",
             "Progress", false, S::Progress, "history"),
      define(S::Help, "help", "Help", "How Keystrel works.", "Help", false, std::nullopt,
             "circle-help"),
  };
}

}  // namespace

const QList<ScreenDefinition>& screenTable() {
  // Built once, on the first call, and never changed, so references to its rows stay valid while
  // the program runs.
  static const QList<ScreenDefinition> table = buildTable();
  return table;
}

const ScreenDefinition& screenById(ScreenId id) {
  return screenTable().at(static_cast<int>(id));
}

// The match is exact, including case. An unknown id gives nullopt, which suits callers that can
// carry on without a screen.
std::optional<ScreenId> parseScreenId(const QString& id) {
  for (const ScreenDefinition& screen : screenTable()) {
    if (screen.idText == id) return screen.id;
  }
  return std::nullopt;
}

const ScreenDefinition& screenById(const QString& id) {
  const std::optional<ScreenId> parsed = parseScreenId(id);
  // qFatal ends the program, so the dereference below is reached only with a value.
  if (!parsed) qFatal("No screen called %s.", qPrintable(id));
  return screenById(*parsed);
}

// One step up is enough, because each parent in the table has no parent itself: History gives
// Progress, and Home gives Home.
ScreenId topLevelScreen(ScreenId id) {
  return screenById(id).under.value_or(id);
}

bool isCoreScreen(ScreenId id) {
  return id == ScreenId::Home || id == ScreenId::Test;
}

const QList<ScreenId>& learningScreens() {
  // Home and Help are top-level too but are left out of this list.
  static const QList<ScreenId> screens{ScreenId::Learn, ScreenId::Practice, ScreenId::Play,
                                       ScreenId::Test, ScreenId::Progress};
  return screens;
}

// Lessons and drills add their own id, so going from one lesson to another changes the key and
// Navigation reports the place as fresh. Other screens use idText alone. No idText contains a
// colon, so the two forms cannot collide.
QString screenKey(const ScreenPlace& place) {
  if (place.screen == ScreenId::Lesson) return QStringLiteral("lesson:") + place.lessonId;
  if (place.screen == ScreenId::Drill) return QStringLiteral("drill:") + place.practiceId;
  return screenById(place.screen).idText;
}

}  // namespace keystrel::shell
