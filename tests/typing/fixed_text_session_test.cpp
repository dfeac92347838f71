#include "typing/fixed_text_session.h"

#include <gtest/gtest.h>

#include "support/manual_clock.h"

namespace keystrel::typing {
namespace {

TEST(FixedTextSession, ClockRunsFromFirstKeystrokeToTheLast) {
  testing::ManualClock clock;
  clock.set(5000);
  FixedTextSession session(QStringLiteral("abcde"), clock);
  clock.advance(10000);  // waiting before the first key does not count
  EXPECT_EQ(session.elapsedMs(), 0);

  session.apply(TypingAction::typed(QStringLiteral("a")));
  clock.advance(6000);
  for (const char* c : {"b", "x", "d"})
    session.apply(TypingAction::typed(QString::fromUtf8(c)));
  EXPECT_EQ(session.elapsedMs(), 6000);
  EXPECT_EQ(session.stats().wpm, 6);  // 3 standing characters in a tenth of a minute
  EXPECT_FALSE(session.isOver());

  session.apply(TypingAction::typed(QStringLiteral("e")));
  EXPECT_TRUE(session.isOver());
  clock.advance(60000);  // finished: the figures stand still
  EXPECT_EQ(session.elapsedMs(), 6000);
  EXPECT_DOUBLE_EQ(session.stats().accuracy, 80);

  session.restart();
  EXPECT_EQ(session.state().status, TypingStatus::Idle);
  EXPECT_EQ(session.elapsedMs(), 0);
}

}  // namespace
}  // namespace keystrel::typing
