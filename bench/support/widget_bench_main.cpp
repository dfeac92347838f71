// The main of every benchmark that builds widgets: an application with the program's fonts.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "shell/ui/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  keystrel::shell::ui::registerEmbeddedFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
