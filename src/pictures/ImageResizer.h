#pragma once

#include <QImage>

// Draws a picture, centred, into a transparent canvas of the given size. The methods are those of ResizeMath.
namespace ImageResizer {

QImage bilinear(const QImage &source, int width, int height, const QString &method, bool enlarge = true);
// In passes that change each side by the step at most, since one large step skips pixels. The step is 2 or more.
QImage bilinearIterative(const QImage &source, int width, int height, const QString &method, bool enlarge = true,
                         int step = 2);

} // namespace ImageResizer
