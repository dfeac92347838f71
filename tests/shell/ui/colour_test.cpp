#include "shell/ui/colour.h"

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

TEST(WithOpacity, ScalesTheOpacityAlreadyThere) {
  const QColor half = QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f);
  const QColor quarter = withOpacity(half, 0.5);
  EXPECT_NEAR(quarter.alphaF(), 0.25, 0.01);
  EXPECT_EQ(quarter.rgb(), half.rgb());
  EXPECT_NEAR(withOpacity(Qt::white, 0.82).alphaF(), 0.82, 0.01);
}

// The frames of a colour change: exact ends, and fades where one end is transparent.
TEST(Tweened, StepsFromOneColourToTheOther) {
  const QColor red(200, 40, 40);
  const QColor blue(40, 60, 210);
  struct Case {
    const char* name;
    QColor from;
    QColor to;
    double progress;
    QColor expected;
  };
  const Case cases[] = {
      {"start", red, blue, 0.0, red},
      {"before the start", red, blue, -0.2, red},
      {"end", red, blue, 1.0, blue},
      {"past the end", red, blue, 1.3, blue},
      {"nothing drawn yet", QColor(), blue, 0.4, blue},
      {"midway, mixed in OKLab", red, blue, 0.5, mixed(red, blue, 0.5)},
      {"fading in", Qt::transparent, blue, 0.25, withOpacity(blue, 0.25)},
      {"fading out", red, Qt::transparent, 0.25, withOpacity(red, 0.75)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tweened(c.from, c.to, c.progress), c.expected);
  }
  // Fading keeps the visible end's own colour instead of passing through black.
  EXPECT_EQ(tweened(Qt::transparent, blue, 0.5).rgb(), blue.rgb());
}

}  // namespace
}  // namespace keystrel::shell::ui
