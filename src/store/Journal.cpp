#include "Journal.h"

#include "platform/Disk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScopeGuard>

Q_LOGGING_CATEGORY(lcJournal, "tarnwell.store.journal")

Journal::Journal(Disk &disk, const QDir &storage)
    : m_disk(disk)
    , m_storage(storage)
    , m_folder(storage.filePath("journal"))
    , m_note(m_folder.filePath("intent.json"))
{
}

Status Journal::apply(const QList<Step> &steps)
{
    if (steps.isEmpty())
        return Status::success();
    if (Status earlier = finish(); !earlier)
        return earlier;
    if (Status made = makeFolder(m_folder.path()); !made)
        return made;

    QList<Move> moves;
    auto giveSpaceBack = qScopeGuard([&] {
        for (const Move &move : std::as_const(moves)) {
            if (!move.staged.isEmpty())
                QFile::remove(m_folder.filePath(move.staged));
        }
    });
    for (const Step &step : steps) {
        moves.append({step.file.toString(), step.content ? QString::number(moves.size()) : QString()});
        if (Status staged = stage(step, moves.last()); !staged)
            return staged;
    }

    // A single rename is atomic by itself.
    const bool single = moves.size() == 1;
    if (Status made = single ? carryOut(moves) : writeNote(moves); !made)
        return made;
    giveSpaceBack.dismiss();

    // Reporting a failure from here on would have the user save again what has been saved.
    if (const Status rest = single ? syncFolders(moves) : finish(); !rest)
        qCWarning(lcJournal) << "A change has been made, but not yet completed:" << rest.reason();
    return Status::success();
}

Status Journal::finish()
{
    if (!QFile::exists(m_note))
        return Status::success();

    QFile note(m_note);
    if (!note.open(QIODevice::ReadOnly))
        return Status::failure(note.errorString());
    // A note that has been garbled names nothing, and goes; kept, it would stop the store for good.
    const QList<Move> moves = movesIn(note.readAll());
    if (Status done = carryOut(moves); !done)
        return done;
    if (Status synced = syncFolders(moves); !synced)
        return synced;
    if (Status removed = m_disk.remove(m_note); !removed)
        return removed;
    return m_disk.syncFolder(m_folder.path());
}

// Everything that can be known to fail is tried here, while nothing has changed yet.
Status Journal::stage(const Step &step, const Move &move)
{
    const QFileInfo target(m_storage.filePath(move.file));
    if (Status made = makeFolder(target.path()); !made)
        return made;
    if (target.isDir() || !QFileInfo(target.path()).isWritable())
        return Status::failure(QString("%1 cannot be written").arg(step.file.name()));
    return step.content ? m_disk.write(m_folder.filePath(move.staged), *step.content) : Status::success();
}

Status Journal::makeFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return Status::success();
    if (Status made = makeFolder(folder.path()); !made)
        return made;
    if (!QDir().mkdir(path))
        return Status::failure(QString("The folder %1 cannot be made").arg(folder.fileName()));
    return m_disk.syncFolder(folder.path());
}

Status Journal::writeNote(const QList<Move> &moves)
{
    QJsonArray note;
    for (const Move &move : moves)
        note.append(QJsonObject{{"file", move.file}, {"staged", move.staged}});

    const QString draft = m_note + ".draft";
    if (Status written = m_disk.write(draft, QJsonDocument(note).toJson()); !written)
        return written;
    if (Status placed = m_disk.replace(draft, m_note); !placed)
        return placed;
    Status synced = m_disk.syncFolder(m_folder.path());
    // A note that cannot be taken back will be carried out, so then the change has been made.
    return synced || !m_disk.remove(m_note) ? Status::success() : synced;
}

QList<Journal::Move> Journal::movesIn(const QByteArray &json)
{
    QList<Move> moves;
    const QJsonArray note = QJsonDocument::fromJson(json).array();
    for (const QJsonValue move : note)
        moves.append({move["file"].toString(), move["staged"].toString()});
    return moves;
}

Status Journal::carryOut(const QList<Move> &moves)
{
    for (const Move &move : moves) {
        const QString target = m_storage.filePath(move.file);
        const QString staged = m_folder.filePath(move.staged);
        if (Status made = makeFolder(QFileInfo(target).path()); !made)
            return made;
        // A staged file that is gone was moved before the kill.
        if (!move.staged.isEmpty() && !QFile::exists(staged))
            continue;
        if (Status done = move.staged.isEmpty() ? m_disk.remove(target) : m_disk.replace(staged, target); !done)
            return done;
    }
    return Status::success();
}

Status Journal::syncFolders(const QList<Move> &moves)
{
    QSet<QString> folders;
    for (const Move &move : moves)
        folders.insert(QFileInfo(m_storage.filePath(move.file)).path());
    for (const QString &folder : std::as_const(folders)) {
        if (Status synced = m_disk.syncFolder(folder); !synced)
            return synced;
    }
    return Status::success();
}
