// The Play screen built and painted with both cover drawings, as on opening it: the covers
// are drawn afresh each time (the shared pictures forgotten), then once more from the cache.

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "games/ui/play_screen.h"
#include "shell/ui/drawing_cache.h"
#include "support/shell_services.h"

namespace {

using namespace keystrel;

constexpr QSize kPage(1040, 1400);

void paintInto(QWidget& widget, QImage& image) {
  image.fill(Qt::transparent);
  QPainter painter(&image);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void BM_BuildAndPaintPlayScreen(benchmark::State& state) {
  testing::ShellServices services;
  QImage image(kPage, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    shell::ui::forgetSharedDrawings();
    games::ui::PlayScreen screen(services.context);
    screen.resize(kPage);
    paintInto(screen, image);
  }
}
BENCHMARK(BM_BuildAndPaintPlayScreen)->Unit(benchmark::kMillisecond);

void BM_RepaintPlayScreen(benchmark::State& state) {
  testing::ShellServices services;
  games::ui::PlayScreen screen(services.context);
  screen.resize(kPage);
  QImage image(kPage, QImage::Format_ARGB32_Premultiplied);
  paintInto(screen, image);
  for (auto _ : state)
    paintInto(screen, image);
}
BENCHMARK(BM_RepaintPlayScreen)->Unit(benchmark::kMillisecond);

}  // namespace
