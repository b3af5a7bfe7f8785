#pragma once

#include "Catalogue.h"
#include "Change.h"

#include <QDateTime>
#include <QObject>

class Clock;

// A record made on the device carries "LID" and a local key until the service has given it an id.
bool isLocalId(const QString &id);

// The record store. Every call goes to the disk and is complete when it returns; no rows are kept in between.
// To change several files as one, use a Change.
class LocalXMLOperations : public QObject
{
    Q_OBJECT

public:
    // Finishes a change that the last run was killed in.
    LocalXMLOperations(const QString &storageDirectory, Disk &disk, const Clock &clock);

    bool exists(const StorePath &path) const;
    QString absolutePath(const StorePath &path) const;
    QStringList subfolders(const StorePath &folder) const;
    // Files that were set aside in it are spared.
    Status deleteFolder(const StorePath &folder);

    // No rows for a missing file. A damaged file is set aside, and its complete rows take its place.
    Rows readXMLFileToACollection(const StorePath &file);
    Status saveACollectionToXMLFile(const Rows &rows, const StorePath &file);
    Status saveNodeToXMLFile(const StorePath &file, const Row &row);
    Status deleteNodeFromXMLFile(const StorePath &file, const Row &row, const QString &keyField);
    bool wasSetAside(const StorePath &file) const;
    // Moves those of a work order to the user's folder, where they no longer count as its unsent data.
    Status archiveSetAsideFiles(const StorePath &folder);

    // The bytes of a picture; empty when it is missing.
    QByteArray imageByte(const StorePath &file) const;

    // A key that no row or queue entry in the folder uses, and that no editor can still be holding.
    QString createKeyIdentifier(const StorePath &folder);
    QString createLocalId(const StorePath &folder) { return "LID" + createKeyIdentifier(folder); }

    // An editor may have been opened under an id that the synchronisation has replaced since.
    QString currentId(const StorePath &dataFile, const QString &id) const;
    void noteRename(const StorePath &dataFile, const QString &oldId, const QString &newId);

signals:
    // Something that the user should know: a file was damaged, or cannot be read.
    void problem(const QString &message);
    void folderDeleted(const StorePath &folder);

private:
    friend class Change;

    using Stamp = std::pair<qint64, QDateTime>;

    Status load(const StorePath &file, Rows &rows);
    Status setAside(const StorePath &file, const QByteArray &bytes, const Rows &completeRows);
    Status apply(const QList<Journal::Step> &steps);
    Stamp stampOf(const StorePath &file) const;
    bool isKnownSound(const StorePath &file) const;
    void markSound(const StorePath &file);

    QDir m_storage;
    Journal m_journal;
    const Clock &m_clock;
    QHash<StorePath, Stamp> m_soundFiles; // Spares parsing a file only to learn that it may be overwritten.
    // The rows of the files read last, for as long as nothing has written them: a queue run reads the same files
    // again and again.
    QHash<StorePath, std::pair<Stamp, Rows>> m_parsed;
    QSet<QString> m_idsOfThisRun;
    QHash<std::pair<StorePath, QString>, QString> m_renames;
};
