#pragma once

#include <QImage>

namespace keystrel::shell::ui {

// Approximates a Gaussian blur of the given standard deviation with three box passes.
// The image is converted to premultiplied ARGB32 if it is not already.
QImage blurred(const QImage& image, qreal sigma);

}  // namespace keystrel::shell::ui
