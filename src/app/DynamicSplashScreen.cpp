/*
 * Picks the splash picture closest to the screen in shape, reads it on a worker thread, and hands
 * it to QML through an image provider.
 */
#include "DynamicSplashScreen.h"

#include <QtConcurrentRun>

#include <algorithm>
#include <array>
#include <cmath>

namespace DynamicSplashScreen {

QUrl pictureFor(QSize screen)
{
    constexpr auto sizes =
        std::to_array<QSize>({{768, 1024}, {1024, 768}, {480, 810}, {720, 1280}, {810, 480}, {1280, 720}});
    const auto shape = [](QSize size) { return std::log(double(size.width()) / size.height()); };
    // The logarithm makes too wide and too tall by the same factor count alike. A 1080x1920 screen
    // has the ratio 0.5625 of 720x1280, which wins with the distance 0.
    const QSize best = std::ranges::min(sizes, {}, [&](QSize size) { return std::abs(shape(size) - shape(screen)); });
    return QUrl(QString("qrc:/assets/splash%1x%2.png").arg(best.width()).arg(best.height()));
}

Picture::Picture(QSize screen)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_name(pictureFor(screen).fileName())
    , m_reading(QtConcurrent::run([file = ":/assets/" + m_name] { return QImage(file); }))
{
}

QUrl Picture::url() const
{
    return QUrl("image://splash/" + m_name);
}

QImage Picture::requestImage(const QString &id, QSize *size, const QSize &)
{
    // Waits here if the worker is still reading. Another id gets a null image.
    const QImage picture = id == m_name ? m_reading.result() : QImage();
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace DynamicSplashScreen
