/*
 * Reads record files, remembers their parsed rows while a file's size and modification time stay
 * the same, and sets damaged files aside. Reading ends in load(), which completes a change still
 * noted in the journal before it looks at the file. The store's own moves of damaged files go
 * through apply() to the journal, so that a copy and the removal of its source take effect
 * together.
 */
#include "LocalXMLOperations.h"

#include "RecordFile.h"
#include "platform/Clock.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStore, "tarnwell.store")

namespace {

Status badName()
{
    return Status::failure("An id or a file name is not valid");
}

StorePath asideName(const StorePath &file, int number)
{
    return file.withSuffix(QString(".damaged-%1").arg(number));
}

} // namespace

bool isLocalId(const QString &id)
{
    return id.startsWith(u"LID");
}

// The journal is built from m_storage, which must therefore stay declared before it. A failure
// here does not stop the start: load() and deleteFolder() try finish() again and pass its failure
// on.
LocalXMLOperations::LocalXMLOperations(const QString &storageDirectory, Disk &disk, const Clock &clock)
    : m_storage(QDir(storageDirectory).absolutePath())
    , m_journal(disk, m_storage)
    , m_clock(clock)
{
    if (const Status finished = m_journal.finish(); !finished)
        qCWarning(lcStore) << "Cannot finish the last change yet:" << finished.reason();
}

bool LocalXMLOperations::exists(const StorePath &path) const
{
    return path.isValid() && QFileInfo::exists(absolutePath(path));
}

QString LocalXMLOperations::absolutePath(const StorePath &path) const
{
    return path.isValid() ? m_storage.filePath(path.toString()) : QString();
}

QStringList LocalXMLOperations::subfolders(const StorePath &folder) const
{
    return exists(folder) ? QDir(absolutePath(folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot) : QStringList();
}

Status LocalXMLOperations::deleteFolder(const StorePath &folder)
{
    if (!folder.isValid())
        return badName();
    // A noted change may still have to rename files into this folder, so it is completed before
    // the folder goes.
    if (Status earlier = m_journal.finish(); !earlier)
        return earlier;
    if (Status archived = archiveSetAsideFiles(folder); !archived)
        return archived;
    m_parsed.clear();
    if (!QDir(absolutePath(folder)).removeRecursively())
        return Status::failure(QString("The folder %1 cannot be deleted").arg(folder.name()));
    emit folderDeleted(folder);
    return Status::success();
}

// Rows can come back even on failure: those of a damaged file that could not be set aside. An
// invalid name gives no rows and no signal.
Rows LocalXMLOperations::readXMLFileToACollection(const StorePath &file)
{
    Rows rows;
    if (const Status read = load(file, rows); !read && file.isValid())
        emit problem(tr("The file %1 cannot be read: %2").arg(file.name(), read.reason()));
    return rows;
}

Status LocalXMLOperations::saveACollectionToXMLFile(const Rows &rows, const StorePath &file)
{
    Change change(*this);
    change.write(file, rows);
    return change.commit();
}

Status LocalXMLOperations::saveNodeToXMLFile(const StorePath &file, const Row &row)
{
    Change change(*this);
    change.append(file, row);
    return change.commit();
}

Status LocalXMLOperations::deleteNodeFromXMLFile(const StorePath &file, const Row &row, const QString &keyField)
{
    Change change(*this);
    change.removeAll(file, {{keyField, row[keyField]}});
    return change.commit();
}

// Number 1 is enough to look for, since setAside() takes the lowest free number and archiving
// moves a folder's numbered files together.
bool LocalXMLOperations::wasSetAside(const StorePath &file) const
{
    return exists(asideName(file, 1));
}

Status LocalXMLOperations::archiveSetAsideFiles(const StorePath &folder)
{
    if (!folder.isValid())
        return badName();
    // Equal file names from several folders meet in one place. Folder W7 at 14:07:09 on 5 March
    // 2030 gives the prefix W7-20300305140709-.
    const QString prefix = folder.name() + m_clock.now().toString("-yyyyMMddHHmmss-");
    QList<Journal::Step> steps;
    for (const QString &name : QDir(absolutePath(folder)).entryList({"*.damaged-*"}, QDir::Files))
        steps += {{folder.parent() / files::setAsideFolder / (prefix + name), imageByte(folder / name)},
                  {folder / name, {}}};
    return apply(steps);
}

QByteArray LocalXMLOperations::imageByte(const StorePath &file) const
{
    QFile picture(absolutePath(file));
    return exists(file) && picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

QString LocalXMLOperations::createKeyIdentifier(const StorePath &folder)
{
    QByteArray stored;
    if (exists(folder)) {
        for (const QString &name : QDir(absolutePath(folder)).entryList({"*.xml*"}, QDir::Files))
            stored += imageByte(folder / name);
    }
    const auto isTaken = [&](int key) {
        const QString id = QString("LID%1").arg(key);
        // The brackets make this match a whole field value: LID231 is not found in >LID2314<.
        return m_idsOfThisRun.contains(id) || stored.contains('>' + id.toLatin1() + '<');
    };

    // A sum, so keys repeat all the time; a taken one is stepped over.
    const QDateTime now = m_clock.now();
    const QDate day = now.date();
    const QTime time = now.time();
    // On a Tuesday in March 2030 at 14:07:09.250 this is 2030 + 2 + 2 + 14 + 7 + 9 + 250 = 2314;
    // Sunday counts as 0. With 2314 and 2315 taken, the loop ends at 2316.
    int key =
        day.year() + day.month() - 1 + day.dayOfWeek() % 7 + time.hour() + time.minute() + time.second() + time.msec();
    while (isTaken(key))
        ++key;
    m_idsOfThisRun.insert(QString("LID%1").arg(key));
    return QString::number(key);
}

QString LocalXMLOperations::currentId(const StorePath &dataFile, const QString &id) const
{
    return m_renames.value({dataFile, id}, id);
}

void LocalXMLOperations::noteRename(const StorePath &dataFile, const QString &oldId, const QString &newId)
{
    m_renames.insert({dataFile, oldId}, newId);
    // Were the old id given out again, currentId() would lead the new record in this file to the
    // renamed one.
    m_idsOfThisRun.insert(oldId);
}

Status LocalXMLOperations::load(const StorePath &file, Rows &rows)
{
    if (!file.isValid())
        return badName();
    // A noted change counts as made even while renames are outstanding, so reading before this
    // could return old contents.
    if (Status earlier = m_journal.finish(); !earlier)
        return earlier;
    if (const auto parsed = m_parsed.constFind(file); parsed != m_parsed.cend() && parsed->first == stampOf(file)) {
        rows = parsed->second;
        return Status::success();
    }
    QFile source(absolutePath(file));
    if (!source.exists())
        return Status::success();
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFile::NoError)
        return Status::failure(source.errorString());

    RecordFile::Content content = RecordFile::parse(bytes);
    // Handed over before the damage is dealt with, so the caller has the complete rows even if
    // setting aside fails.
    rows = std::move(content.rows);
    if (content.damaged)
        return setAside(file, bytes, rows);
    markSound(file);
    m_parsed.insert(file, {stampOf(file), rows});
    return Status::success();
}

// Keeps the damaged bytes under the first free number: with 1 and 2 present, 3. If apply() fails,
// the file stays and the next load() tries again.
Status LocalXMLOperations::setAside(const StorePath &file, const QByteArray &bytes, const Rows &completeRows)
{
    int number = 1;
    while (exists(asideName(file, number)))
        ++number;

    // An empty file in its place would stop a list from ever being downloaded again.
    const auto rest = completeRows.isEmpty() ? std::nullopt : std::optional(RecordFile::format(completeRows));
    Status moved = apply({{asideName(file, number), bytes}, {file, rest}});
    if (moved) {
        qCWarning(lcStore) << "Set aside the damaged file" << file.toString();
        emit problem(
            tr("The file %1 was damaged and has been set aside. Please check your latest entries.").arg(file.name()));
    }
    return moved;
}

// Remembered rows are dropped whatever the result, because a rewrite of equal size within the
// clock's resolution would leave the stamp unchanged. One invalid name refuses the whole list
// before the journal sees it.
Status LocalXMLOperations::apply(const QList<Journal::Step> &steps)
{
    for (const Journal::Step &step : steps)
        m_parsed.remove(step.file);
    const bool valid = std::ranges::all_of(steps, &StorePath::isValid, &Journal::Step::file);
    Status applied = valid ? m_journal.apply(steps) : badName();
    if (!applied)
        qCWarning(lcStore) << "A change could not be written:" << applied.reason();
    return applied;
}

LocalXMLOperations::Stamp LocalXMLOperations::stampOf(const StorePath &file) const
{
    const QFileInfo info(absolutePath(file));
    return {info.size(), info.lastModified()};
}

// The test with contains() matters: value() gives an unlisted file a default stamp of size 0 and
// no time, just like that of a missing file.
bool LocalXMLOperations::isKnownSound(const StorePath &file) const
{
    return m_soundFiles.contains(file) && m_soundFiles.value(file) == stampOf(file);
}

void LocalXMLOperations::markSound(const StorePath &file)
{
    m_soundFiles.insert(file, stampOf(file));
}
