#pragma once

#include <QImage>

class QImageReader;

// Cameras store a picture as the sensor saw it, with a tag that says how it was held.
namespace ExifUtils {

// Values of the "Orientation" tag. The mirrored ones are not recognised.
inline constexpr int LANDSCAPE = 1;
inline constexpr int LANDSCAPE_REVERSE = 3;
inline constexpr int PORTRAIT = 6;
inline constexpr int PORTRAIT_REVERSE = 8;

int orientationOf(const QImageReader &reader);

// The clockwise turn, in degrees, that stands the picture upright.
int getEyeOrientedAngle(int orientation);
QImage getEyeOrientedBitmap(const QImage &picture, int orientation);

} // namespace ExifUtils
