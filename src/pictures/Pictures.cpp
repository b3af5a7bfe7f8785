#include "Pictures.h"

#include "ExifUtils.h"
#include "ImageResizer.h"
#include "ResizeMath.h"

#include <QBuffer>
#include <QImageReader>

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
    QBuffer m_buffer;
    QImageReader m_reader;
    int m_orientation = 0;
};

} // namespace

namespace pictures {

bool looksLikePicture(const QByteArray &bytes)
{
    return StoredPicture(bytes).canRead();
}

QImage decodeToFit(const QByteArray &bytes, QSize bounds)
{
    StoredPicture picture(bytes);
    QSize size = picture.size();
    if (const QSize room = picture.turned(bounds); !room.isEmpty() && size.boundedTo(room) != size)
        size = size.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
    return picture.upright(picture.read(size));
}

QByteArray encodeForUpload(const QByteArray &bytes)
{
    StoredPicture picture(bytes);
    const QSize upright = picture.turned(picture.size());
    const QSize frame =
        picture.turned(upright.height() > upright.width() ? landscapeFrame.transposed() : landscapeFrame);

    // The JPEG decoder halves for free, and so never holds the whole of a large picture.
    QSize size = picture.size();
    while (size.width() / 2 >= frame.width() && size.height() / 2 >= frame.height())
        size = QSize(size.width() / 2, size.height() / 2);

    const QImage filled = ImageResizer::bilinearIterative(picture.read(size), frame.width(), frame.height(),
                                                          ResizeMath::METHOD_PAN_AND_SCAN);
    QBuffer jpeg;
    if (filled.isNull() || !picture.upright(filled).save(&jpeg, "JPEG", uploadQuality))
        return {};
    return jpeg.data();
}

} // namespace pictures
