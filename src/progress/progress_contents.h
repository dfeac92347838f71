#pragma once

#include <QList>
#include <QString>

#include "course/learning_record.h"
#include "progress/game_round.h"
#include "typing/test_result.h"

namespace keystrel::progress {

enum class ProgressTab { Overview, Learning, Games, Analysis };

struct ProgressTabEntry {
  ProgressTab tab;
  QString id;
  QString label;
};

// The tabs in order: "Overview", "Learning", "Games", "Typing".
const QList<ProgressTabEntry>& progressTabs();

// True once anything is kept: a finished lesson, a test result, a recorded keystroke or a
// game played. Without any, an empty state stands instead of the tabs.
bool hasAnyProgress(const course::LearningRecord& record, const QList<typing::TestResult>& results,
                    const GamePlay& catchLetter, const GamePlay& rocketTyping);

}  // namespace keystrel::progress
