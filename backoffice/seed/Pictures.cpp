/*
 * Paints the sample photos in memory and returns them as JPEG data, so no image files are needed.
 * The file name decides everything: its first word picks a scene, its number seeds the random
 * generator, and its last word may add a crack on top. All scenes share one painter and one
 * generator, so the order of the random draws is part of the result. The canvas starts
 * uninitialised, and each scene must therefore cover all of it before it adds details.
 */
#include "backoffice/seed/Pictures.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace demo {
namespace {

constexpr int width = 1280;
constexpr int height = 920;

void fillFading(QPainter &painter, const QRect &area, QRgb top, QRgb bottom)
{
    // The gradient runs straight down, since both ends have the same x. It uses the painter's
    // coordinates, so it turns together with the rotated receipt.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops({{0, QColor(top)}, {1, QColor(bottom)}});
    painter.fillRect(area, gradient);
}

void paintTiles(QPainter &painter, QRandomGenerator &random)
{
    constexpr int pitch = 300;
    painter.fillRect(0, 0, width, height, QColor(0x8c877e));
    // Tiles are 290 wide on a pitch of 300, which leaves 10 of the background as joints. Starting
    // at negative positions cuts the outer tiles at the edge, as in a close photo.
    for (int x = -110; x < width; x += pitch) {
        for (int y = -10; y < height; y += pitch) {
            // The upper bound is exclusive, so the factor is 100 to 109, where 100 leaves the
            // colour unchanged.
            const QColor glaze = QColor(0xe2dcd0).darker(random.bounded(100, 110));
            fillFading(painter, {x, y, pitch - 10, pitch - 10}, glaze.rgb(), glaze.darker(106).rgb());
        }
    }
}

void paintWall(QPainter &painter, QRandomGenerator &random)
{
    // The three bands end at 760, 810 and 920, and so fill the full height without a gap.
    fillFading(painter, {0, 0, width, 760}, 0xe9eeec, 0xcfd9d6);
    fillFading(painter, {0, 760, width, 50}, 0xffffff, 0xdddddd);
    fillFading(painter, {0, 810, width, 110}, 0x9a7650, 0xb58f66);

    // Even at 940 the frame of 400 ends at 1340, beyond the width of 1280, so the door is always
    // cut off at the right.
    const int door = random.bounded(940, 1040);
    painter.fillRect(door, 60, 400, 750, Qt::white);
    fillFading(painter, {door + 30, 90, 400, 720}, 0xb88a58, 0xa0744a);
    painter.fillRect(door + 60, 450, 90, 16, QColor(0xd5d8dc));

    painter.setBrush(Qt::white);
    painter.drawRoundedRect(430, 600, 70, 110, 8, 8);
    for (const int y : {622, 668}) {
        painter.fillRect(451, y, 6, 20, Qt::darkGray);
        painter.fillRect(473, y, 6, 20, Qt::darkGray);
    }
}

// With the inspector's ring around it.
void paintCrack(QPainter &painter, QRandomGenerator &random)
{
    QPolygon crack;
    for (int step = 0; step <= 10; ++step)
        crack << QPoint(500 + step * 27, 330 + step * 21 + random.bounded(-24, 24));
    painter.setPen(QPen(QColor(0x3d3833), 6));
    painter.drawPolyline(crack);

    painter.setPen(QPen(QColor(0xe8590c), 10));
    // A brush left by the scene, such as the white of the wall, would fill the ring and hide the
    // crack. The centre, 635 and 435, is the middle of the crack's path from 500, 330 to 770, 540.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(635, 435), 220, 195);
}

void paintCrane(QPainter &painter, int x, int ground)
{
    painter.setPen(QPen(QColor(0xe0a516), 7));
    // With the ground at 720 this draws twelve sections, from 720 up to 120. The shapes stay open
    // because the caller has cleared the brush.
    for (int y = ground; y > 150; y -= 50)
        painter.drawPolyline(QPolygon({{x, y - 50}, {x, y}, {x + 44, y - 50}, {x + 44, y}}));
    painter.drawPolygon(QPolygon({{x - 520, 150}, {x + 22, 80}, {x + 160, 150}}));
    painter.fillRect(x + 100, 150, 60, 44, Qt::darkGray);

    painter.setPen(QPen(Qt::darkGray, 3));
    painter.drawLine(x - 380, 150, x - 380, 230);
    painter.fillRect(x - 470, 230, 180, 14, QColor(0x8a3b26));
}

void paintSite(QPainter &painter, QRandomGenerator &random)
{
    constexpr int ground = 720;
    constexpr int storey = 130;
    constexpr int bay = 140;
    fillFading(painter, {0, 0, width, ground}, 0x5d9fdc, 0xdcecf7);
    painter.setBrush(QColor(0x8aa593));
    for (int x = 0; x <= width; x += 320)
        painter.drawEllipse(QPoint(x, ground), 320, random.bounded(90, 190));
    fillFading(painter, {0, ground, width, height - ground}, 0xb79c78, 0x8d7354);

    const int left = random.bounded(90, 220);
    const int bays = random.bounded(4, 6);
    for (int level = 1; level <= 3; ++level) {
        const int top = ground - level * storey;
        for (int x = left; x < left + bays * bay; x += bay) {
            // The draw comes first in the condition, so it also happens on level 3, where nothing
            // is filled. Swapping the two tests would shift all later draws and change the cones
            // and the crane. Draws are 1 to 3, so level 1 is always filled and level 2 in about
            // two of three bays.
            if (random.bounded(1, 4) > level - 1 && level < 3) {
                painter.fillRect(x, top, bay, storey, QColor(0xb5654a));
                fillFading(painter, {x + 38, top + 38, 78, 62}, 0x36566f, 0x7fa6c2);
            }
        }
        // There is one more column than bays, to close the last one.
        for (int column = 0; column <= bays; ++column)
            painter.fillRect(left + column * bay, top, 14, storey, QColor(0x59626b));
        painter.fillRect(left - 10, top, bays * bay + 34, 16, QColor(0xc9c9c4));
    }

    painter.setBrush(QColor(0xf26b1d));
    for (int x = random.bounded(60, 200); x < width; x += 260)
        painter.drawPolygon(QPolygon({{x, 860}, {x + 22, 790}, {x + 44, 860}}));
    painter.setBrush(Qt::NoBrush);
    paintCrane(painter, random.bounded(980, 1080), ground);
}

void paintReceipt(QPainter &painter, QRandomGenerator &random)
{
    const QColor ink(0x4a4a4a);
    fillFading(painter, {0, 0, width, height}, 0x6b4f36, 0x4e3926);
    // Moving the origin to the centre before rotating makes the receipt turn about its own middle,
    // by -6 to 6 degrees.
    painter.translate(width / 2.0, height / 2.0);
    painter.rotate(random.bounded(-6, 7));
    painter.fillRect(-228, -388, 480, 800, QColor(0, 0, 0, 70));
    fillFading(painter, {-240, -400, 480, 800}, 0xfffefa, 0xeeebe2);

    painter.fillRect(-130, -350, 260, 34, ink);
    painter.fillRect(-90, -298, 180, 10, Qt::gray);
    for (int y = -220; y < 110; y += 44) {
        painter.fillRect(-195, y, random.bounded(120, 270), 12, Qt::gray);
        painter.fillRect(135, y, 60, 12, Qt::gray);
    }
    painter.fillRect(-195, 140, 390, 3, ink);
    painter.fillRect(-195, 170, 110, 22, ink);
    painter.fillRect(105, 170, 90, 22, ink);
    for (int x = -160; x < 160; x += 10)
        painter.fillRect(x, 260, random.bounded(2, 8), 80, ink);
}

} // namespace

QByteArray paintPicture(const QString &name)
{
    // "PunchList/tile-5001-before.jpg" loses its folder and extension and becomes tile, 5001 and
    // before.
    const QStringList words = name.section('/', -1).section('.', 0, 0).split('-');
    // The same number gives the same scene, so a before and an after picture match except for the
    // crack. A missing or unreadable number counts as 0.
    QRandomGenerator random(words.value(1).toUInt());

    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QHash<QString, decltype(&paintSite)> scenes{
        {"tile", paintTiles}, {"wall", paintWall}, {"receipt", paintReceipt}};
    scenes.value(words.first(), paintSite)(painter, random);
    if (words.last() == "before")
        paintCrack(painter, random);
    // Painting has to be finished before the image is saved.
    painter.end();

    QBuffer jpeg;
    image.save(&jpeg, "JPEG", 85);
    return jpeg.data();
}

} // namespace demo
