/*
 * Scales a picture in one pass with bilinear(), or in repeated passes with bilinearIterative()
 * until the canvas has the requested size.
 */
#include "ImageResizer.h"

#include "ResizeMath.h"

#include <QPainter>

namespace ImageResizer {

QImage bilinear(const QImage &source, int width, int height, const QString &method, bool enlarge)
{
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);

    QRectF drawn({}, ResizeMath::newDimensions(source.size(), canvas.size(), method, enlarge));
    drawn.moveCenter(QRectF(canvas.rect()).center());

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawn, source);
    painter.end();
    return canvas;
}

QImage bilinearIterative(const QImage &source, int width, int height, const QString &method, bool enlarge, int step)
{
    Q_ASSERT(step >= 2);
    if (source.isNull())
        return {};

    // Stops at the target without passing it: with step 2 and target 1280, 3000 goes to 1500 and
    // then 1280, and 500 to 1000 and then 1280.
    const auto towards = [step](int side, int target) {
        return side > target ? std::max(side / step, target) : std::min(side * step, target);
    };
    QImage result = source;
    // Runs at least once, so that a source of the right size is drawn to the canvas format too. A
    // null canvas, as for a width of 0, ends the loop.
    do {
        result = bilinear(result, towards(result.width(), width), towards(result.height(), height), method, enlarge);
    } while (!result.isNull() && result.size() != QSize(width, height));
    return result;
}

} // namespace ImageResizer
