/*
 * Paints a brick wall under a sky, turns the pixels against the orientation and writes that
 * orientation into the JPEG. A reader that obeys the tag therefore gets the upright picture back,
 * which isUpright() checks at a few points.
 */
#include "SamplePictures.h"

#include <QBuffer>
#include <QPainter>

namespace {

QByteArray exifSegment(int orientation)
{
    // A big-endian TIFF header and one directory with the one tag.
    QByteArray segment = QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 0112000300000001 00");
    return segment.append(char(orientation)).append(6, '\0');
}

bool isSky(QColor colour)
{
    return colour.blue() > 220 && colour.red() < 190;
}

} // namespace

QByteArray samplePicture(QSize upright, int orientation, QColor wall)
{
    QImage image(upright, QImage::Format_RGB32);
    image.fill(QColor(150, 200, 245));
    QPainter painter(&image);
    const int skyline = upright.height() * 2 / 5;
    // A height of 48 gives a skyline at 19 and courses of 4, the minimum.
    const int course = std::max(4, upright.height() / 14);
    painter.fillRect(0, skyline, upright.width(), upright.height(), wall);
    painter.setPen(QPen(wall.darker(115), std::max(1, course / 16)));
    for (int y = skyline, row = 0; y < upright.height(); y += course, ++row) {
        // Odd rows start half a brick to the left.
        for (int x = -course * (row % 2); x < upright.width(); x += 2 * course)
            painter.drawRect(x, y, 2 * course, course);
    }
    painter.end();

    // Orientation 6 asks for a quarter turn clockwise, so the pixels are stored turned the other
    // way: 64 by 48 becomes 48 by 64.
    const int turn = orientation == 6 ? -90 : orientation == 8 ? 90 : orientation == 3 ? 180 : 0;
    QBuffer jpeg;
    image.transformed(QTransform().rotate(turn)).save(&jpeg, "JPEG", 90);
    // The segment belongs right after the two bytes that open a JPEG.
    return jpeg.buffer().insert(2, exifSegment(orientation));
}

bool isUpright(const QImage &picture)
{
    // On its side the picture has wall in one upper corner, and upside down in both.
    const int top = picture.height() / 10;
    return isSky(picture.pixelColor(picture.width() / 10, top))
           && isSky(picture.pixelColor(picture.width() * 9 / 10, top)) && !isSky(wallColour(picture));
}

QColor wallColour(const QImage &picture)
{
    return picture.pixelColor(picture.width() / 2, picture.height() * 9 / 10);
}
