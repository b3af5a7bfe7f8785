#pragma once

#include "LocalXMLOperations.h"

// What the device has changed waits in a queue until the back office has it. An entry is always written in the same
// Change as the row that it names.

struct QueueEvent
{
    QString type;
    QString changedFields;

    static QueueEvent added() { return {"added", {}}; }
    static QueueEvent edited(const QString &changedFields) { return {"edited", changedFields}; }
};

struct QueuedPicture
{
    QString instance; // "before" or "after" for a punch item, "before" for a receipt, "added" for a report photo.
    QString fileName;
    QString replaces = {}; // The uploaded picture that this one replaces, which stays should this one be lost.
};

void punchList_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event);
void punchList_AddPending(Change &change, const Scope &scope, const QString &id, const QueuedPicture &picture);
void expenses_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event);
void expenses_AddPending(Change &change, const Scope &scope, const QString &id, const QueuedPicture &picture);
void progress_ImgPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event);
void progress_ImgPending(Change &change, const Scope &scope, const QString &id, const QueuedPicture &picture,
                         const QString &day);
void weather_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event);
void census_AddPending(Change &change, const Scope &scope, const QString &id, const QueueEvent &event);
void obs_AddPending(Change &change, const Scope &scope, const QString &sectionId, const QueueEvent &event,
                    const QString &day);

// Each gives the service's id to the row and to every entry that names it.
using Renamer = void(Change &change, const Scope &scope, const QString &oldId, const QString &newId);
Renamer punchList_RenameID, progressList_RenameID, weather_RenameID, census_RenameID, expenses_RenameID;
// Observations keep their section ids, so this one renames only the entry that was sent, to single it out.
Renamer obs_RenameID;

// The file name of the record's first waiting picture; empty when there is none.
QString getPendingImageName(LocalXMLOperations &store, const Scope &scope, const QString &id, const QString &instance);
QString getPendingExpImageName(LocalXMLOperations &store, const Scope &scope, const QString &id);
QString getPendingPhotoImageName(LocalXMLOperations &store, const Scope &scope, const QString &id);

// An empty file name leaves the item's as it is.
void changePunchListImageStatus(Change &change, const Scope &scope, const QString &id, const QString &instance,
                                const QString &status, const QString &fileName = {});

// The favourite work orders that have a folder on this device.
QList<Scope> favouritesOnDevice(LocalXMLOperations &store, const Scope &user);

bool hasEntries(LocalXMLOperations &store, const StorePath &queue);
// Whether a queue of the kind holds an entry, or may have held one when it was set aside.
bool hasUnsentData(LocalXMLOperations &store, const RecordKind &kind, const Scope &scope);
// The same for all of a work order's queues.
bool checkunsyncfiles(LocalXMLOperations &store, const Scope &scope);
