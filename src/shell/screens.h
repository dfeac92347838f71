#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace keystrel::shell {

enum class ScreenId {
  Home,
  Learn,
  FingerGuide,
  Lesson,
  Practice,
  Drill,
  WeakKeys,
  Play,
  CatchLetter,
  RocketTyping,
  Test,
  Progress,
  History,
  Help,
};

struct ScreenDefinition {
  ScreenId id;
  QString idText;  // "finger-guide", as places and keys spell it
  QString label;
  QString description;
  QString area;
  bool focus = false;  // a typing screen that opens with the sidebar closed
  std::optional<ScreenId> under;
  QString icon;  // the line icon shown for it
};

// Every screen, in table order.
const QList<ScreenDefinition>& screenTable();

const ScreenDefinition& screenById(ScreenId id);
// An unknown id is a programming error and stops the program: "No screen called {id}."
const ScreenDefinition& screenById(const QString& id);
std::optional<ScreenId> parseScreenId(const QString& id);

ScreenId topLevelScreen(ScreenId id);

// Home and Test belong to the core and appear at once; every other screen is made on its
// first use, behind a busy page.
bool isCoreScreen(ScreenId id);

// The top-level screens the sidebar lists under "Learning", in order.
const QList<ScreenId>& learningScreens();

// Where the learner is. Only a lesson carries a lesson id, only a drill a practice id.
struct ScreenPlace {
  ScreenId screen = ScreenId::Home;
  QString lessonId;
  QString practiceId;

  static ScreenPlace lesson(const QString& id) { return {ScreenId::Lesson, id, {}}; }
  static ScreenPlace drill(const QString& id) { return {ScreenId::Drill, {}, id}; }
  bool operator==(const ScreenPlace&) const = default;
};

// Two places with the same key show the same screen instance; a different key shows it afresh.
QString screenKey(const ScreenPlace& place);

}  // namespace keystrel::shell
