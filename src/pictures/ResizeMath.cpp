/*
 * Works out the factors by which a picture is scaled to fill or fit a frame, and the size that
 * results.
 */
#include "ResizeMath.h"

#include <algorithm>

namespace ResizeMath {

QString fixMethod(const QString &method)
{
    // An unknown name counts as raw.
    return method == METHOD_PAN_AND_SCAN || method == METHOD_LETTERBOX ? method : METHOD_RAW;
}

QSizeF scale(QSizeF size, QSizeF target, const QString &method, bool enlarge)
{
    qreal x = target.width() / size.width();
    qreal y = target.height() / size.height();
    // For 2000 x 1500 into 1280 x 920 the ratios are 0.64 and about 0.61: pan-and-scan takes the
    // larger and gives 1280 x 960, letterbox the smaller.
    if (fixMethod(method) != METHOD_RAW)
        x = y = method == METHOD_PAN_AND_SCAN ? std::max(x, y) : std::min(x, y);
    return enlarge ? QSizeF(x, y) : QSizeF(x, y).boundedTo({1, 1});
}

QSizeF newDimensions(QSizeF size, QSizeF target, const QString &method, bool enlarge)
{
    const QSizeF factors = scale(size, target, method, enlarge);
    return {size.width() * factors.width(), size.height() * factors.height()};
}

} // namespace ResizeMath
