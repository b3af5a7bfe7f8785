/*
 * Turns the bytes of a picture file into an upright image or an upload JPEG, and tells whether
 * they carry EXIF. decodeToFit() and encodeForUpload() work in the stored orientation: they turn
 * the wanted size to match it, read and scale, and rotate the result last. hasExif() picks a
 * parser by the file's signature, which walks segments or chunks without decoding the image.
 */
#include "Pictures.h"

#include "ExifUtils.h"
#include "ImageResizer.h"
#include "ResizeMath.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

constexpr QSize landscapeFrame(1280, 920);
constexpr int uploadQuality = 90;

// A picture as it is stored. It is turned upright last, when it is small.
class StoredPicture
{
public:
    explicit StoredPicture(const QByteArray &bytes)
    {
        m_buffer.setData(bytes);
        m_reader.setDevice(&m_buffer);
        m_orientation = ExifUtils::orientationOf(m_reader);
    }

    bool canRead() const { return m_reader.canRead(); }
    QSize size() const { return m_reader.size(); }
    // Takes a size from the upright picture to the stored one, or back.
    QSize turned(QSize size) const
    {
        // A quarter turn, 90 or -90, leaves a remainder and swaps the sides; 0 and 180 do not.
        // Swapping is its own inverse, so one function serves both ways.
        return ExifUtils::getEyeOrientedAngle(m_orientation) % 180 ? size.transposed() : size;
    }
    QImage upright(const QImage &image) const { return ExifUtils::getEyeOrientedBitmap(image, m_orientation); }

    QImage read(QSize scaledSize)
    {
        if (scaledSize != size())
            m_reader.setScaledSize(scaledSize);
        return m_reader.read();
    }

private:
    // Declared before the reader that points to it, and so destroyed after it.
    QBuffer m_buffer;
    QImageReader m_reader;
    int m_orientation = 0;
};

bool isTiff(QByteArrayView bytes)
{
    // The lengths are given because both marks hold a zero byte, at which a plain literal would
    // end.
    return bytes.startsWith(QByteArrayView("II\x2a\x00", 4)) || bytes.startsWith(QByteArrayView("MM\x00\x2a", 4));
}

// The metadata segments come before the image data.
bool jpegHasExif(QByteArrayView bytes)
{
    constexpr uchar app1 = 0xe1;
    constexpr uchar startOfScan = 0xda;
    constexpr uchar end = 0xd9;
    const QByteArrayView exifHeader("Exif\0\0", 6);
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && uchar(bytes[at]) == 0xff) {
        const uchar marker = bytes[at + 1];
        if (marker == 0xff) { // Padding before a marker.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) { // Markers without a length.
            at += 2;
            continue;
        }
        if (marker == startOfScan || marker == end)
            return false;
        // The length counts its own two bytes: for a segment at 2 with length 16, the payload is
        // 14 bytes from 6, and the next marker is at 20.
        const qsizetype length = qFromBigEndian<quint16>(bytes.data() + at + 2);
        if (length < 2)
            return false;
        // Clipped to what is there, so that a file cut short is not read past its end.
        const QByteArrayView payload = bytes.sliced(at + 4, std::min(length - 2, bytes.size() - at - 4));
        if (marker == app1 && payload.startsWith(exifHeader) && isTiff(payload.sliced(exifHeader.size())))
            return true;
        at += 2 + length;
    }
    return false;
}

bool pngHasExif(QByteArrayView bytes)
{
    constexpr qsizetype signature = 8;
    constexpr qsizetype framing = 12; // Length, type and checksum.
    for (qsizetype at = signature; at + framing <= bytes.size();) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.data() + at);
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        if (type == "eXIf")
            return isTiff(bytes.sliced(at + 8, std::min(length, bytes.size() - at - 8)));
        if (type == "IEND")
            return false;
        // Here the length leaves out the framing: a chunk of 13 bytes at 8 is followed by one at
        // 33.
        at += framing + length;
    }
    return false;
}

bool webpHasExif(QByteArrayView bytes)
{
    constexpr qsizetype header = 12; // "RIFF", the size, "WEBP".
    constexpr qsizetype framing = 8; // The chunk's name and size.
    for (qsizetype at = header; at + framing <= bytes.size();) {
        const qsizetype length = qFromLittleEndian<quint32>(bytes.data() + at + 4);
        if (bytes.sliced(at, 4) == "EXIF")
            return true;
        // A chunk of odd length is padded to an even one: 5 bytes take 8 + 5 + 1 = 14.
        at += framing + length + length % 2;
    }
    return false;
}

} // namespace

namespace pictures {

bool hasExif(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xff\xd8"))
        return jpegHasExif(view);
    if (view.startsWith("\x89PNG\r\n\x1a\n"))
        return pngHasExif(view);
    if (view.size() >= 12 && view.startsWith("RIFF") && view.sliced(8, 4) == "WEBP")
        return webpHasExif(view);
    return isTiff(view);
}

bool looksLikePicture(const QByteArray &bytes)
{
    return StoredPicture(bytes).canRead();
}

QImage decodeToFit(const QByteArray &bytes, QSize bounds)
{
    StoredPicture picture(bytes);
    QSize size = picture.size();
    // Empty bounds set no limit. A picture of 10000 x 2 in 100 x 100 would scale to 100 x 0, which
    // expandedTo() makes 100 x 1.
    if (const QSize room = picture.turned(bounds); !room.isEmpty() && size.boundedTo(room) != size)
        size = size.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
    return picture.upright(picture.read(size));
}

QByteArray encodeForUpload(const QByteArray &bytes)
{
    StoredPicture picture(bytes);
    const QSize upright = picture.turned(picture.size());
    // A picture stored as 4000 x 3000 with the tag PORTRAIT is 3000 x 4000 upright. Its frame is
    // therefore 920 x 1280, turned back to 1280 x 920 to match the stored sides.
    const QSize frame =
        picture.turned(upright.height() > upright.width() ? landscapeFrame.transposed() : landscapeFrame);

    // The JPEG decoder halves for free, and so never holds the whole of a large picture.
    QSize size = picture.size();
    // 4000 x 3000 is halved to 2000 x 1500; halving again would fall below 1280 x 920.
    while (size.width() / 2 >= frame.width() && size.height() / 2 >= frame.height())
        size = QSize(size.width() / 2, size.height() / 2);

    // 2000 x 1500 is then scaled by 0.64 to 1280 x 960, and 20 rows are cut at the top and at the
    // bottom.
    const QImage filled = ImageResizer::bilinearIterative(picture.read(size), frame.width(), frame.height(),
                                                          ResizeMath::METHOD_PAN_AND_SCAN);
    QBuffer jpeg;
    if (filled.isNull() || !picture.upright(filled).save(&jpeg, "JPEG", uploadQuality))
        return {};
    return jpeg.data();
}

} // namespace pictures
