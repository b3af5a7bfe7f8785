#include "QtMediaSource.h"

#include <QCamera>
#include <QFile>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QTemporaryDir>

struct QtMediaSource::Camera
{
    QTemporaryDir folder;
    QCamera device;
    QImageCapture capture;
    QMediaCaptureSession session;
};

QtMediaSource::QtMediaSource() = default;
QtMediaSource::~QtMediaSource() = default;

bool QtMediaSource::isSupported(Kind kind) const
{
    // Without a camera Qt signals no error; it just never shows a frame.
    return kind == Kind::Library || !QMediaDevices::videoInputs().isEmpty();
}

void QtMediaSource::acquire(Kind kind, QObject *receiver, Handler handler)
{
    m_kind = kind;
    m_receiver = receiver;
    m_handler = std::move(handler);
    emit activityChanged();
}

QUrl QtMediaSource::libraryFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

void QtMediaSource::startViewfinder(QObject *videoOutput)
{
    m_camera = std::make_unique<Camera>();
    m_camera->session.setCamera(&m_camera->device);
    m_camera->session.setImageCapture(&m_camera->capture);
    m_camera->session.setVideoOutput(videoOutput);

    // Queued, because finishing destroys the sender.
    const auto fail = [this] { finish(Outcome::Failed); };
    const auto saved = [this](int, const QString &path) { finishWithFile(path); };
    connect(&m_camera->device, &QCamera::errorOccurred, this, fail, Qt::QueuedConnection);
    connect(&m_camera->capture, &QImageCapture::errorOccurred, this, fail, Qt::QueuedConnection);
    connect(&m_camera->capture, &QImageCapture::imageSaved, this, saved, Qt::QueuedConnection);
    m_camera->device.start();
}

void QtMediaSource::takePicture()
{
    if (m_camera && m_camera->capture.isReadyForCapture())
        m_camera->capture.captureToFile(m_camera->folder.filePath("picture.jpg"));
}

void QtMediaSource::choose(const QUrl &file)
{
    // Android's pickers answer with "content:" addresses, which QFile opens as they are.
    finishWithFile(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

void QtMediaSource::cancel()
{
    finish(Outcome::Cancelled);
}

void QtMediaSource::finishWithFile(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    finish(bytes.isEmpty() ? Outcome::Failed : Outcome::Completed, {bytes, QFileInfo(path).suffix()});
}

void QtMediaSource::finish(Outcome outcome, const MediaFile &file)
{
    m_camera.reset();
    const Handler handler = std::exchange(m_handler, {});
    emit activityChanged();
    if (handler && m_receiver)
        handler(outcome, file);
}
