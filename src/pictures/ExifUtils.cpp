#include "ExifUtils.h"

#include <QImageReader>
#include <QTransform>

#include <array>

namespace ExifUtils {

int orientationOf(const QImageReader &reader)
{
    // Qt gives the tag as a set of flags; this is the tag's value for each.
    constexpr std::array tags{LANDSCAPE, 2, 4, LANDSCAPE_REVERSE, PORTRAIT, 7, 5, PORTRAIT_REVERSE};
    return tags.at(reader.transformation().toInt());
}

int getEyeOrientedAngle(int orientation)
{
    switch (orientation) {
    case LANDSCAPE_REVERSE:
        return 180;
    case PORTRAIT:
        return 90;
    case PORTRAIT_REVERSE:
        return -90;
    default:
        return 0;
    }
}

QImage getEyeOrientedBitmap(const QImage &picture, int orientation)
{
    return picture.transformed(QTransform().rotate(getEyeOrientedAngle(orientation)));
}

} // namespace ExifUtils
