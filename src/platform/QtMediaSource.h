#pragma once

#include "MediaSource.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

// The camera through Qt Multimedia, and a file dialog as the photo library. The window shows the viewfinder or the
// dialog while the matching property is true, and reports the user's answer through the slots.
class QtMediaSource : public QObject, public MediaSource
{
    Q_OBJECT
    Q_PROPERTY(bool capturing READ isCapturing NOTIFY activityChanged)
    Q_PROPERTY(bool browsing READ isBrowsing NOTIFY activityChanged)
    Q_PROPERTY(QUrl libraryFolder READ libraryFolder CONSTANT)

public:
    QtMediaSource();
    ~QtMediaSource() override;

    bool isSupported(Kind kind) const override;
    void acquire(Kind kind, QObject *receiver, Handler handler) override;

    bool isCapturing() const { return m_handler && m_kind == Kind::Camera; }
    bool isBrowsing() const { return m_handler && m_kind == Kind::Library; }
    QUrl libraryFolder() const;

public slots:
    void startViewfinder(QObject *videoOutput);
    void takePicture();
    void choose(const QUrl &file);
    void cancel();

signals:
    void activityChanged();

private:
    struct Camera;

    void finishWithFile(const QString &path);
    void finish(Outcome outcome, const MediaFile &file = {});

    Kind m_kind = Kind::Camera;
    QPointer<QObject> m_receiver;
    Handler m_handler;
    std::unique_ptr<Camera> m_camera;
};
