#include "shell/ui/controls/soft_shadow.h"

#include <gtest/gtest.h>

namespace keystrel::shell::ui {
namespace {

// A large shadow is made small and stretched; it must be the very image blurring it whole gives,
// for tall sheets, wide bars, shapes too small to stretch and at twice the density.
TEST(SoftShadow, AStretchedShadowIsTheOneBlurredWhole) {
  const QSize sizes[] = {{420, 700}, {640, 90}, {48, 500}, {40, 40}};
  for (const qreal ratio : {1.0, 2.0}) {
    for (const QSize& size : sizes) {
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at " << ratio);
      const QImage stretched = softShadow(size, 16, ratio);
      EXPECT_EQ(stretched.size(), (size + QSize(2, 2) * kSoftShadowMargin) * ratio);
      EXPECT_EQ(stretched.devicePixelRatio(), ratio);
      EXPECT_TRUE(stretched == softShadowDrawnWhole(size, 16, ratio));
    }
  }
}

}  // namespace
}  // namespace keystrel::shell::ui
