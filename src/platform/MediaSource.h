#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// A picture as the camera or the photo library gives it.
struct MediaFile
{
    QByteArray bytes;
    QString extension; // Without the dot.
};

class MediaSource
{
public:
    enum class Kind { Camera, Library };
    enum class Outcome { Completed, Cancelled, Failed };
    using Handler = std::function<void(Outcome, const MediaFile &)>;

    virtual ~MediaSource() = default;

    virtual bool isSupported(Kind kind) const = 0;
    // Lets the user take or pick one picture.
    virtual void acquire(Kind kind, QObject *receiver, Handler handler) = 0;
};
