#pragma once

#include <QFuture>
#include <QQuickImageProvider>
#include <QSize>
#include <QUrl>

namespace DynamicSplashScreen {

// The splash picture that has to be stretched least to fill the screen.
QUrl pictureFor(QSize screen);

// Serves the picture for the screen under image://splash/ until it is removed from the engine. It is read on a worker
// thread from the moment that this is made, while the window's QML is compiled, so that the window seldom waits for it.
class Picture final : public QQuickImageProvider
{
public:
    explicit Picture(QSize screen);

    // Where the window finds it, once the provider is added to the engine.
    QUrl url() const;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QString m_name;
    QFuture<QImage> m_reading;
};

} // namespace DynamicSplashScreen
