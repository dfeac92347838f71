#include <QApplication>

#include <gtest/gtest.h>

#include "shell/ui/fonts.h"

// Widget tests share one QApplication. Listing the tests needs none, so CTest can discover
// them without a display.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  keystrel::shell::ui::registerEmbeddedFonts();
  return RUN_ALL_TESTS();
}
