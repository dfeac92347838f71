/*
 * Blurs an image with three rounds of a row pass and a column pass, each a running average over a
 * box. The passes alternate between the image and a scratch buffer, and every round ends back in
 * the image, so no final copy is needed.
 */
#include "shell/ui/box_blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace keystrel::shell::ui {
namespace {

// One box pass along rows (or columns, with the strides swapped) with edge clamping.
void boxPass(const quint32* source, quint32* target, int length, int lines, int step,
             int lineStride, int radius) {
  const int window = 2 * radius + 1;
  for (int line = 0; line < lines; ++line) {
    const quint32* in = source + line * lineStride;
    quint32* out = target + line * lineStride;
    int sum[4] = {0, 0, 0, 0};
    // Positions beyond either end repeat the edge pixel, so the window always holds the same
    // number of samples.
    const auto pixelAt = [&](int i) { return in[std::clamp(i, 0, length - 1) * step]; };
    for (int i = -radius; i <= radius; ++i) {
      const quint32 p = pixelAt(i);
      for (int c = 0; c < 4; ++c)
        sum[c] += (p >> (8 * c)) & 0xff;
    }
    for (int i = 0; i < length; ++i) {
      quint32 value = 0;
      for (int c = 0; c < 4; ++c)
        value |= static_cast<quint32>(sum[c] / window) << (8 * c);
      out[i * step] = value;
      // Slides the window instead of summing it afresh, so a larger radius adds no work here. With
      // radius 1, going from pixel 4 to 5 drops pixel 3 and adds pixel 6.
      const quint32 leaving = pixelAt(i - radius);
      const quint32 entering = pixelAt(i + radius + 1);
      for (int c = 0; c < 4; ++c) {
        sum[c] += static_cast<int>((entering >> (8 * c)) & 0xff) -
                  static_cast<int>((leaving >> (8 * c)) & 0xff);
      }
    }
  }
}

}  // namespace

QImage blurred(const QImage& image, qreal sigma) {
  // Premultiplied channels can be averaged independently without the colour of transparent pixels
  // bleeding in.
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (sigma <= 0.1 || result.isNull()) return result;
  // Three boxes of this radius have about the variance of the Gaussian.
  const double boxWidth = std::sqrt(4.0 * sigma * sigma + 1.0);
  // A sigma of 4 gives a box width of about 8.06 and a radius of 4, so a window of 9 pixels. A
  // radius of 0 would leave the image unchanged.
  const int radius = std::max(1, static_cast<int>(std::lround((boxWidth - 1.0) / 2.0)));
  const int width = result.width();
  const int height = result.height();
  const int stride = static_cast<int>(result.bytesPerLine() / 4);
  std::vector<quint32> scratch(static_cast<size_t>(stride) * height);
  // bits() detaches the pixels from any image sharing them, so the caller's image is not altered.
  auto* pixels = reinterpret_cast<quint32*>(result.bits());
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(pixels, scratch.data(), width, height, 1, stride, radius);
    // With the strides swapped, each column is treated as a line and its pixels lie one row apart.
    boxPass(scratch.data(), pixels, height, width, stride, 1, radius);
  }
  return result;
}

}  // namespace keystrel::shell::ui
