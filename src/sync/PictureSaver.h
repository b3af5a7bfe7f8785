#pragma once

#include "SyncEnvironment.h"
#include "store/Change.h"

#include <QThreadPool>

// Brings a picture into the size and format in which it is uploaded.
//
// Scaling takes too long for the UI thread, and a kill must not lose the picture. So the bytes as they came are stored
// beside the picture's place, in the same Change as its record, and a worker turns them into the picture afterwards:
// at once, or in a later run when the picture is first needed.
class PictureSaver : public QObject
{
    Q_OBJECT

public:
    explicit PictureSaver(SyncEnvironment &environment);

    void save(Change &change, const StorePath &picture, const QByteArray &bytes);

    // Whether the picture is on the device, scaled or not.
    bool holds(const StorePath &picture) const;
    // The newest bytes of the picture, scaled or not.
    QByteArray bytesOf(const StorePath &picture) const;
    // True when the picture still has to be scaled; that is then under way.
    bool resume(const StorePath &picture);

    bool isIdle() const { return m_underWay.isEmpty(); }

signals:
    // Not settled: the result could not be written, and the picture still waits.
    void finished(const StorePath &picture, bool settled);

private:
    void scale(const StorePath &picture);
    // None when the bytes could not be read, empty when they are no picture.
    void store(const StorePath &picture, const std::optional<QByteArray> &jpeg);

    SyncEnvironment &m_environment;
    QSet<StorePath> m_underWay;
    QSet<StorePath> m_replacedMeanwhile;
    QThreadPool m_workers; // Last, so that it waits for its work while the rest still stands.
};
