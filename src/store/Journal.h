#pragma once

#include "StorePath.h"
#include "platform/Status.h"

#include <QDir>

#include <optional>

class Disk;

// Writes and removes several files as one step: after a kill at any moment, all of it has happened or none.
//
// The new contents are first written and synced in the journal's own folder, which is where a full disk shows. Then a
// note of the intent is written; from that moment the change counts as made. What is left is renaming, which can be
// repeated, and which finish() repeats at the next start if the note is still there.
class Journal
{
public:
    struct Step
    {
        StorePath file;
        std::optional<QByteArray> content; // None to remove the file.
    };

    Journal(Disk &disk, const QDir &storage);

    // On failure no file has changed.
    Status apply(const QList<Step> &steps);
    Status finish();

private:
    struct Move
    {
        QString file;
        QString staged; // Empty for a removal.
    };

    Status stage(const Step &step, const Move &move);
    Status makeFolder(const QString &path);
    Status writeNote(const QList<Move> &moves);
    static QList<Move> movesIn(const QByteArray &json);
    Status carryOut(const QList<Move> &moves);
    Status syncFolders(const QList<Move> &moves);

    Disk &m_disk;
    QDir m_storage;
    QDir m_folder;
    QString m_note;
};
