/*
 * Keeps encoded pictures in a table under a mutex, and decodes them when QML requests their
 * address. The UI thread can thus add and remove pictures while a loading thread reads.
 */
#include "PictureShelf.h"

#include "pictures/Pictures.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

constexpr auto providerName = "shelf";
constexpr QSize largestShown(2048, 2048);

class Provider final : public QQuickImageProvider
{
public:
    explicit Provider(const PictureShelf &shelf)
        : QQuickImageProvider(Image, ForceAsynchronousImageLoading)
        , m_shelf(shelf)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image = pictures::decodeToFit(m_shelf.bytes(id), requestedSize.isEmpty() ? largestShown : requestedSize);
        // The picture may have left the shelf while this request waited.
        if (image.isNull()) {
            // A transparent pixel stands in, so that the Image does not report a failed load.
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        *size = image.size();
        return image;
    }

private:
    // Not owned: the shelf must outlive the engine that owns this provider.
    const PictureShelf &m_shelf;
};

} // namespace

void PictureShelf::serve(QQmlEngine &engine)
{
    engine.addImageProvider(providerName, new Provider(*this));
}

QUrl PictureShelf::put(const QByteArray &bytes)
{
    const QMutexLocker lock(&m_mutex);
    // Numbers are not reused, so an address cached by QML cannot come to mean another picture.
    const QString id = QString::number(++m_lastId);
    m_pictures.insert(id, bytes);
    return QUrl(QString("image://%1/%2").arg(providerName, id));
}

void PictureShelf::remove(const QUrl &source)
{
    const QMutexLocker lock(&m_mutex);
    m_pictures.remove(source.fileName());
}

QByteArray PictureShelf::bytes(const QString &id) const
{
    const QMutexLocker lock(&m_mutex);
    return m_pictures.value(id);
}
