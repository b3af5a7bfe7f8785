#pragma once

#include <QHash>
#include <QMutex>
#include <QUrl>

class QQmlEngine;

// Lends picture files to QML's Image under an address of their own. They are decoded off the UI thread, upright, and at
// the size that the Image asks for.
class PictureShelf
{
public:
    void serve(QQmlEngine &engine);

    QUrl put(const QByteArray &bytes);
    void remove(const QUrl &source);
    QByteArray bytes(const QString &id) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_pictures;
    qint64 m_lastId = 0;
};
