/*
 * Puts entries for changed records and pictures into the queues, moves records and their entries
 * to new ids, and answers what is still waiting. The writing functions add their steps to the
 * caller's Change and leave the commit to the caller, so that row and entry can go to the disk
 * together. Two shared helpers build the entries and one does most renames; a RecordKind tells
 * them which files and id fields to use. The queries read through the store instead.
 */
#include "PendingQueues.h"

#include <array>

namespace {

// An edit of the field Status gives an entry with the id, the type "edited" and ChangedFields
// "Status". An edit without field names gets no ChangedFields at all.
void addRecordEntry(Change &change, const RecordKind &kind, const Scope &scope, const QString &id,
                    const QueueEvent &event, const Row &more = {})
{
    Row entry{{kind.entryId, id}, {"EventType", event.type}};
    entry.set(more);
    // An added record is sent whole, so its entry never names fields, whatever the caller gave.
    if (event.type != QueueEvent::added().type && !event.changedFields.isEmpty())
        entry.set("ChangedFields", event.changedFields);
    change.append(kind.queue.in(scope), entry);
}

void addPictureEntry(Change &change, const RecordKind &kind, const Scope &scope, const QString &id,
                     const QueuedPicture &picture, const Row &more = {})
{
    Row entry{{kind.entryId, id}, {"ImageInstance", picture.instance}, {"FileName", picture.fileName}};
    // Left out when nothing is replaced, so the presence of the field tells the two cases apart.
    if (!picture.replaces.isEmpty())
        entry.set("Replaces", picture.replaces);
    entry.set(more);
    change.append(kind.pictureQueue.in(scope), entry);
}

// The id is translated first, since an editor may still hold the old one: opened as LID2314 and
// renamed to 871, the record has its waiting pictures under 871. The key is taken by value because
// the id is added to it.
QString pendingPictureName(LocalXMLOperations &store, const RecordKind &kind, const Scope &scope, const QString &id,
                           Row key = {})
{
    key.set(kind.entryId, store.currentId(kind.data.in(scope), id));
    return findRow(store.readXMLFileToACollection(kind.pictureQueue.in(scope)), key)["FileName"];
}

void renameID(Change &change, const RecordKind &kind, const Scope &scope, const QString &oldId, const QString &newId)
{
    // More than a shortcut: with equal local ids and no queue entry, the removal below would
    // delete the record itself.
    if (oldId == newId)
        return;
    const StorePath data = kind.data.in(scope);
    const Row oldRow{{kind.rowId, oldId}};
    const Row newRow{{kind.rowId, newId}};
    const Row oldEntry{{kind.entryId, oldId}};
    const Row newEntry{{kind.entryId, newId}};

    // A download may have brought the record back under its new id while the send was still in flight.
    if (isLocalId(oldId) && containsRow(change.rows(data), oldRow)
        && !containsRow(change.rows(kind.queue.in(scope)), newEntry))
        change.removeAll(data, newRow);

    // Must follow the removal, which would otherwise match the renamed row too. That removal is
    // skipped when the old row is gone, as the new one is then the only copy, and when an entry
    // waits under the new id, as that row then has an unsent change.
    change.updateFirst(data, oldRow, newRow);
    // A record can have several entries waiting, so they are all renamed, unlike the single data
    // row.
    change.updateAll(kind.queue.in(scope), oldEntry, newEntry);
    if (kind.pictureQueue)
        change.updateAll(kind.pictureQueue.in(scope), oldEntry, newEntry);
    // Left to the commit, so that currentId() does not lead to an id that was not written. The ids
    // and the path are copied because the caller's may be gone by then; the store is held by
    // reference and must outlive the change.
    change.onCommitted([&store = change.store(), data, oldId, newId] { store.noteRename(data, oldId, newId); });
}

} // namespace

void punchList_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event)
{
    addRecordEntry(change, kinds::punchItems, scope, id, event);
}

void punchList_AddPending(Change &change, const Scope &scope, const QString &id, const QueuedPicture &picture)
{
    addPictureEntry(change, kinds::punchItems, scope, id, picture);
}

void expenses_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event)
{
    addRecordEntry(change, kinds::expenses, scope, id, event);
}

void expenses_AddPending(Change &change, const Scope &scope, const QString &id, const QueuedPicture &picture)
{
    addPictureEntry(change, kinds::expenses, scope, id, picture);
}

void progress_ImgPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event)
{
    addRecordEntry(change, kinds::photos, scope, id, event, {{"FileName", ""}});
}

void progress_ImgPending(Change &change, const Scope &scope, const QString &id, const QueuedPicture &picture,
                         const QString &day)
{
    addPictureEntry(change, kinds::photos, scope, id, picture, {{"UserID", scope.userId}, {"Date", day}});
}

void weather_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event)
{
    addRecordEntry(change, kinds::weather, scope, id, event);
}

void census_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event)
{
    addRecordEntry(change, kinds::census, scope, id, event);
}

void obs_AddPending(Change &change, const Scope &scope, const QString &sectionId, const QueueEvent &event,
                    const QString &day)
{
    addRecordEntry(change, kinds::observations, scope, sectionId, event,
                   {{"UserID", scope.userId}, {"DateSubmitted", day}});
}

void punchList_RenameID(Change &change, const Scope &scope, const QString &oldId, const QString &newId)
{
    renameID(change, kinds::punchItems, scope, oldId, newId);
}

void progressList_RenameID(Change &change, const Scope &scope, const QString &oldId, const QString &newId)
{
    renameID(change, kinds::photos, scope, oldId, newId);
}

void weather_RenameID(Change &change, const Scope &scope, const QString &oldId, const QString &newId)
{
    renameID(change, kinds::weather, scope, oldId, newId);
}

void census_RenameID(Change &change, const Scope &scope, const QString &oldId, const QString &newId)
{
    renameID(change, kinds::census, scope, oldId, newId);
}

void expenses_RenameID(Change &change, const Scope &scope, const QString &oldId, const QString &newId)
{
    renameID(change, kinds::expenses, scope, oldId, newId);
}

// Goes past renameID(), so no data row changes and no rename is noted. Several entries may wait
// under one section: of S4 and S4, the first gets the new id and the second keeps S4 for its own
// send.
void obs_RenameID(Change &change, const Scope &scope, const QString &oldId, const QString &newId)
{
    change.updateFirst(kinds::observations.queue.in(scope), {{"LocalobsId", oldId}}, {{"LocalobsId", newId}});
}

QString getPendingImageName(LocalXMLOperations &store, const Scope &scope, const QString &id, const QString &instance)
{
    return pendingPictureName(store, kinds::punchItems, scope, id, {{"ImageInstance", instance}});
}

QString getPendingExpImageName(LocalXMLOperations &store, const Scope &scope, const QString &id)
{
    return pendingPictureName(store, kinds::expenses, scope, id);
}

QString getPendingPhotoImageName(LocalXMLOperations &store, const Scope &scope, const QString &id)
{
    return pendingPictureName(store, kinds::photos, scope, id);
}

void changePunchListImageStatus(Change &change, const Scope &scope, const QString &id, const QString &instance,
                                const QString &status, const QString &fileName)
{
    // Any instance other than "before" sets the fields of the after picture.
    const bool before = instance == "before";
    Row values{{before ? "BeforeImageStatus" : "AfterImageStatus", status}};
    if (!fileName.isEmpty())
        values.set(before ? "PunchBeforeImage" : "PunchAfterImage", fileName);
    change.updateFirst(files::punchList.in(scope), {{"WorkorderPunchID", id}}, values);
}

QList<Scope> favouritesOnDevice(LocalXMLOperations &store, const Scope &user)
{
    QList<Scope> scopes;
    for (const Row &favourite : store.readXMLFileToACollection(files::favorites.in(user))) {
        if (const Scope scope = user.forWorkorder(favourite["ID"]); store.exists(scope.workorderFolder()))
            scopes.append(scope);
    }
    return scopes;
}

// False also when the queue cannot be read and gives no rows; hasUnsentData() counts that case as
// unsent.
bool hasEntries(LocalXMLOperations &store, const StorePath &queue)
{
    return !store.readXMLFileToACollection(queue).isEmpty();
}

bool hasUnsentData(LocalXMLOperations &store, const RecordKind &kind, const Scope &scope)
{
    return std::ranges::any_of(std::array{kind.queue, kind.pictureQueue}, [&](const DataFile &queue) {
        if (!queue || !store.exists(queue.in(scope).parent()))
            return false;
        // A queue that cannot be read is not known to be empty.
        Change reading(store);
        // The order matters. The rows are asked for first, because status() tells how that read
        // went and because reading a damaged queue can itself set it aside. Even if no row could
        // be saved from it, the last test then still reports unsent data.
        return !reading.rows(queue.in(scope)).isEmpty() || !reading.status() || store.wasSetAside(queue.in(scope));
    });
}

// Stops at the first kind with unsent data. Expenses are not in the list; they have to be asked
// for with hasUnsentData().
bool checkunsyncfiles(LocalXMLOperations &store, const Scope &scope)
{
    constexpr std::array ofWorkorder{&kinds::punchItems, &kinds::census, &kinds::photos, &kinds::weather,
                                     &kinds::observations};
    return std::ranges::any_of(ofWorkorder, [&](const RecordKind *kind) { return hasUnsentData(store, *kind, scope); });
}
