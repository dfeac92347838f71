#include "typing/passage_random.h"

#include <cmath>

#include <gtest/gtest.h>

#include "typing/shuffle_list.h"

namespace keystrel::typing {
namespace {

// Worked out independently from the generator's definition with a throwaway script,
// as numerators over 2^32.
TEST(PassageRandom, GivesTheKnownSequenceForASeed) {
  struct Case {
    qint64 seed;
    std::array<double, 3> numerators;
  };
  const Case cases[] = {
      {42, {2581720956.0, 1925393290.0, 3661312704.0}},
      // The seed is reduced to 32 bits.
      {42 + (qint64(1) << 32), {2581720956.0, 1925393290.0, 3661312704.0}},
  };
  for (const Case& c : cases) {
    PassageRandom random = passageRandom(c.seed);
    for (double numerator : c.numerators)
      EXPECT_EQ(random(), numerator / 4294967296.0) << c.seed;
  }
}

TEST(PassageRandom, StaysInTheUnitInterval) {
  PassageRandom first = passageRandom(-1);
  PassageRandom second = passageRandom(4294967295);
  for (int i = 0; i < 1000; ++i) {
    const double value = first();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    ASSERT_EQ(value, second());
  }
}

TEST(ShuffleList, SwapsFromTheBackWithTheDrawnIndex) {
  struct Case {
    double draw;
    QStringList shuffled;
  };
  const QStringList list{"a", "b", "c", "d"};
  const Case cases[] = {
      // Always 0: each item from the back swaps with the first.
      {0.0, {"b", "c", "d", "a"}},
      // Just under 1: each item swaps with itself.
      {0.999999, {"a", "b", "c", "d"}},
      // 0.5: j = 2, then 1, then 1.
      {0.5, {"a", "d", "b", "c"}},
      // A source that breaks its promise still gives a valid order.
      {1.0, {"a", "b", "c", "d"}},
      {-0.5, {"b", "c", "d", "a"}},
      {std::nan(""), {"b", "c", "d", "a"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shuffleList(list, [&] { return c.draw; }), c.shuffled) << c.draw;
    EXPECT_EQ(list, (QStringList{"a", "b", "c", "d"}));
  }
  EXPECT_TRUE(shuffleList(QStringList{}, [] { return 0.0; }).isEmpty());
}

}  // namespace
}  // namespace keystrel::typing
