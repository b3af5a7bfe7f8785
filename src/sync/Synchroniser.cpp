/*
 * Starts the record and picture queues and decides when a kind's pictures follow its records. The
 * public methods take the scope of the open work order and pass it to run, which starts the
 * records and, if asked, the pictures. A drained record queue then prompts its picture queue
 * through the connections made in the constructor.
 */
#include "Synchroniser.h"

#include "store/PendingQueues.h"

Synchroniser::Synchroniser(Session &session, Clock &clock, LocalXMLOperations &store, ServTarnwell &service,
                           HttpClient &http)
    : SyncEnvironment(session, clock, store, service, http)
{
    connect(&punchItems, &RecordQueue::drained, &punchPictures, &PictureQueue::runIfWanted);
    connect(&expenses, &RecordQueue::drained, &receipts, &PictureQueue::runIfWanted);
    connect(&photos, &RecordQueue::drained, &reportPictures, &PictureQueue::runIfWanted);

    // The kind is told by its address, and whatever is not expenses runs as punch items. The scope
    // is the one that comes with the signal, which need not be the open work order.
    connect(&commits, &Commits::confirmed, this, [this](const RecordKind *kind, const Scope &scope) {
        if (kind == &kinds::expenses)
            run(expenses, receipts, scope, Pictures::AfterRecords);
        else
            run(punchItems, punchPictures, scope, Pictures::AfterRecords);
    });
}

void Synchroniser::executePunchListPending(Pictures pictures)
{
    run(punchItems, punchPictures, scope(), pictures);
}

void Synchroniser::executeExpensesPending(Pictures pictures)
{
    run(expenses, receipts, scope(), pictures);
}

void Synchroniser::executeProgressListPending(Pictures pictures)
{
    run(photos, reportPictures, scope(), pictures);
}

void Synchroniser::ExecuteallPending()
{
    // A queue that was set aside counts as held even when no entries are found in it, so its run
    // still takes place.
    const auto holds = [this](const DataFile &queue) {
        return hasEntries(store, queue.in(scope())) || store.wasSetAside(queue.in(scope()));
    };

    if (holds(kinds::punchItems.queue))
        executePunchListPending(Pictures::AfterRecords);
    if (holds(kinds::punchItems.pictureQueue))
        executePunchImgListPending();
    executeCensusPending();
    if (holds(kinds::photos.queue))
        executeProgressListPending(Pictures::AfterRecords);
    if (holds(kinds::photos.pictureQueue))
        executeProgressImgListPending();
    executeWeatherPending();
    executeObsPending();
}

// The picture's path is built from the work order open now, so this must be called while the
// record's own work order is still open.
void Synchroniser::saveImageLocally(Change &change, const RecordKind &kind, const QString &fileName,
                                    const QByteArray &bytes)
{
    saver.save(change, kind.picture(scope(), fileName), bytes);
}

void Synchroniser::reset()
{
    for (RecordQueue *queue : {&punchItems, &expenses, &photos, &weather, &census, &observations})
        queue->reset();
    for (PictureQueue *queue : {&punchPictures, &receipts, &reportPictures})
        queue->reset();
}

void Synchroniser::run(RecordQueue &records, PictureQueue &pictureQueue, const Scope &scope, Pictures pictures)
{
    // The wish is noted before the records run, so that a drained signal emitted during that run
    // already finds it.
    if (pictures == Pictures::AfterRecords)
        pictureQueue.want(scope);
    records.run(scope);
    // Replies are not awaited here: records still queued at this point leave the pictures for a
    // later run.
    if (pictures == Pictures::IfRecordsAreSent && !records.holdsEntries(scope))
        pictureQueue.run(scope);
}
