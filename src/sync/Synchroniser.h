#pragma once

#include "BatchQueue.h"
#include "Commits.h"
#include "PictureQueue.h"
#include "PictureSaver.h"
#include "RecordQueue.h"

// Whether a run of a record queue goes on to its pictures.
enum class Pictures {
    No,
    IfRecordsAreSent, // Only when no record waits right now.
    AfterRecords,
};

// Everything that takes the device's changes to the back office. It knows no screen, and has no timer: a queue moves
// when somebody starts a run, and every reply starts the next. All runs are for the open work order, and return at
// once.
class Synchroniser : public SyncEnvironment
{
    Q_OBJECT

public:
    Synchroniser(Session &session, Clock &clock, LocalXMLOperations &store, ServTarnwell &service, HttpClient &http);

    void executePunchListPending(Pictures pictures = Pictures::No);
    void executeExpensesPending(Pictures pictures = Pictures::No);
    void executeProgressListPending(Pictures pictures = Pictures::No);
    void executeWeatherPending() { weather.run(scope()); }
    void executeCensusPending() { census.run(scope()); }
    void executeObsPending() { observations.run(scope()); }

    void executePunchImgListPending() { punchPictures.run(scope()); }
    void executeExpensesImgListPending() { receipts.run(scope()); }
    void executeProgressImgListPending() { reportPictures.run(scope()); }

    void executeContactEventsPending() { contactEvents.run(scope()); }

    // Every queue of the open work order that holds an entry, pictures included.
    void ExecuteallPending();

    // Stores a picture as part of the change that saves its record and queues it.
    void saveImageLocally(Change &change, const RecordKind &kind, const QString &fileName, const QByteArray &bytes);

    // For a new sign-in.
    void reset();

    PictureSaver saver{*this};

    RecordQueue punchItems{routes::punchItems, *this};
    RecordQueue expenses{routes::expenses, *this};
    RecordQueue photos{routes::photos, *this};
    RecordQueue weather{routes::weather, *this};
    RecordQueue census{routes::census, *this};
    RecordQueue observations{routes::observations, *this};

    Commits commits{*this, expenses};

    PictureQueue punchPictures{routes::punchPictures, *this, saver};
    PictureQueue receipts{routes::receipts, *this, saver};
    PictureQueue reportPictures{routes::reportPictures, *this, saver};

    BatchQueue contactEvents{
        *this,
        files::contactEventsSync,
        {"Company", "LoginID", "WoID", "EventType", "UserID", "Recipient", "OfficeNumber", "EventStatus"},
        service.InsertMobileEventsList};
    BatchQueue favoriteRemovals{
        *this, files::favoritesSync, {"Company", "UserId", "WorkorderId"}, service.RemoveFavoriteList};

private:
    Scope scope() const { return Scope::of(session); }
    void run(RecordQueue &records, PictureQueue &pictureQueue, const Scope &scope, Pictures pictures);
};
