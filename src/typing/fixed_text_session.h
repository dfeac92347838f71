#pragma once

#include <optional>

#include <QString>

#include "core/clock.h"
#include "typing/speed_and_accuracy.h"
#include "typing/typing_action.h"
#include "typing/typing_state.h"

namespace keystrel::typing {

// The passage of the warm-up session the window opens on.
extern const QString kWarmUpPassage;

// Typing one fixed passage: the clock starts at the first judged character and stops when
// the last one is typed.
class FixedTextSession {
 public:
  FixedTextSession(QString text, const core::Clock& clock);

  const TypingState& state() const { return m_state; }
  bool isOver() const { return m_state.status == TypingStatus::Finished; }

  std::optional<Outcome> apply(const TypingAction& action);
  double elapsedMs() const;
  LiveStats stats() const { return liveStats(m_state.progress, elapsedMs()); }
  void restart();

 private:
  QString m_text;
  const core::Clock& m_clock;
  TypingState m_state;
  std::optional<qint64> m_startMs;
  std::optional<qint64> m_endMs;
};

}  // namespace keystrel::typing
