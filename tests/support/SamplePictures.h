#pragma once

#include <QImage>

// A JPEG of a wall under a sky, as a camera stores it: `upright` is the size that it has once it is turned as the EXIF
// orientation says (1, 3, 6 or 8). The tint tells two samples apart.
QByteArray samplePicture(QSize upright, int orientation = 1, QColor wall = QColor(190, 110, 70));

// Whether the sample's sky is at the top.
bool isUpright(const QImage &picture);
QColor wallColour(const QImage &picture);
