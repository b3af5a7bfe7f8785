/*
 * Uploads the queued pictures of one kind from the front of the queue. run() has serveFirst() drop
 * entries without a record or readable file until one is posted, one has to wait, or the queue is
 * empty. The saver's signal and the reply to a post start it again. One post at a time is out for
 * all scopes together, so a run that comes meanwhile is parked in m_refused and repeated after the
 * reply.
 */
#include "PictureQueue.h"

#include "PictureSaver.h"
#include "platform/HttpClient.h"
#include "services/Links.h"
#include "services/URLRequestWrapper.h"
#include "session/Session.h"
#include "store/LocalXMLOperations.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcPictures, "tarnwell.sync.pictures")

PictureQueue::PictureQueue(const PictureRoute &route, SyncEnvironment &environment, PictureSaver &saver)
    : m_route(route)
    , m_environment(environment)
    , m_saver(saver)
{
    connect(&saver, &PictureSaver::finished, this, [this](const StorePath &picture, bool settled) {
        if (!m_waitingForSaver.contains(picture))
            return;
        // After an unsettled result the bytes may still lie there unscaled. Running now would have
        // resume() scale them again at once, and a lasting disk error would repeat that without
        // end.
        if (const Scope scope = m_waitingForSaver.take(picture); settled)
            run(scope);
    });
}

void PictureQueue::run(const Scope &scope)
{
    if (!m_environment.maySend(scope) || !queueOf(scope).isValid())
        return;
    if (m_posting) {
        if (!m_refused.contains(scope))
            m_refused.append(scope);
        return;
    }
    while (serveFirst(scope) == Step::Next) {
    }
}

void PictureQueue::want(const Scope &scope)
{
    m_wanted.insert(queueOf(scope));
}

void PictureQueue::runIfWanted(const Scope &scope)
{
    if (m_wanted.contains(queueOf(scope)))
        run(scope);
}

void PictureQueue::reset()
{
    // m_posting stays as it is: a post that is out still ends in its callback, which clears the
    // flag.
    m_wanted.clear();
    m_refused.clear();
    m_waitingForSaver.clear();
}

// A picture that is replaced before its upload keeps its file name, and has an entry for each time it was saved.
Row PictureQueue::samePicture(const Row &entry) const
{
    // Serves as a match pattern. Other fields, such as "Replaces", are left out, so entries that
    // differ only there still count as the same picture.
    const char *id = m_route.kind.entryId;
    return {{id, entry[id]}, {"ImageInstance", entry["ImageInstance"]}, {"FileName", entry["FileName"]}};
}

PictureQueue::Step PictureQueue::serveFirst(const Scope &scope)
{
    LocalXMLOperations &store = m_environment.store;
    Change change(store);
    const Rows entries = change.rows(queueOf(scope));
    const Row entry = entries.value(0);
    const Row record =
        entries.isEmpty() ? Row() : findRow(change.rows(m_route.kind.data.in(scope)), m_route.kind.rowKey(entry));
    // This comes before the rows are judged, because a failed read must not pass for an empty
    // queue or a missing record, which would drop the entry.
    if (!m_environment.succeeded(change.status()))
        return Step::Stop;

    if (entries.isEmpty()) {
        m_wanted.remove(queueOf(scope));
        emit emptied(scope);
        return Step::Stop;
    }

    const StorePath file = m_route.kind.picture(scope, entry["FileName"]);
    if (record.isEmpty() || !m_saver.holds(file))
        return drop(change, scope, entry);

    // The id is part of the upload's status text, so the picture cannot go while the entry still
    // has the local one. runIfWanted() takes it up later.
    if (isLocalId(entry[m_route.kind.entryId])) {
        want(scope);
    } else if (m_saver.resume(file)) {
        m_waitingForSaver.insert(file, scope);
    } else if (const QByteArray picture = store.imageByte(file); !picture.isEmpty()) {
        startImageUpload({scope, entry, rowsMatching(entries, samePicture(entry)).size()}, record, picture);
    } else {
        // An empty file can never be posted, and waiting on it would hold every picture behind it.
        qCWarning(lcPictures) << "Cannot read the picture" << file.name();
        return drop(change, scope, entry);
    }
    return Step::Stop;
}

// An entry that can never be posted must not block those behind it.
PictureQueue::Step PictureQueue::drop(Change &change, const Scope &scope, const Row &entry)
{
    change.removeAll(queueOf(scope), samePicture(entry));
    m_route.markLost(change, scope, entry);
    if (!m_environment.succeeded(change.commit()))
        return Step::Stop;
    qCWarning(lcPictures) << "Dropped the entry of the picture" << entry["FileName"];
    emit m_environment.message(
        tr("A picture could not be uploaded, because it or its record is no longer on this device."), 5s);
    return Step::Next;
}

void PictureQueue::startImageUpload(const Post &post, const Row &record, const QByteArray &picture)
{
    const QString fileName = post.entry["FileName"];
    // The order matters, and the route's own fields follow these four. An instance of "before" is
    // sent as "b".
    QStringList status{post.scope.companyLogin, post.entry["ImageInstance"].left(1), post.entry[m_route.kind.entryId],
                       fileName};
    for (const QString &field : m_route.statusFields)
        status.append(record[field]);
    const QUrl address = links::upload(m_environment.session.user, post.scope.companyLogin, m_route.uploadType, status);
    const auto upload = URLRequestWrapper::forPicture(address, picture, fileName);

    m_posting = true;
    emit m_environment.busy(true);
    m_environment.http.post(upload.request(), upload.body(), this, [this, post](const HttpReply &reply) {
        m_posting = false;
        // takeCompletion() and takeError() decide whether this scope goes on. A parked run of it
        // would start it again even after the last retry or a failed commit.
        m_refused.removeAll(post.scope);
        emit m_environment.busy(false);
        if (reply.succeeded())
            takeCompletion(post);
        else
            takeError(post);
        // The list is emptied first, because runs can park themselves again: with A and B parked,
        // A may start a post, and B then returns to the list.
        for (const Scope &scope : std::exchange(m_refused, {}))
            run(scope);
    });
}

void PictureQueue::takeCompletion(const Post &post)
{
    m_retries = 0;
    m_environment.tell(post.scope, tr("Image uploaded"), 2500ms);

    Change change(m_environment.store);
    const Row key = samePicture(post.entry);
    bool removed = false;
    // Only entries that were there when the post began are removed. With two at the start and a
    // third saved during the upload, one is left, so the file stays and the record is not marked
    // as uploaded.
    for (qsizetype covered = 0; covered < post.entriesCovered; ++covered)
        removed |= change.removeFirst(queueOf(post.scope), key);

    // An entry that is left stands for a picture saved during the upload; the file is now that one's.
    if (removed && !containsRow(change.rows(queueOf(post.scope)), {{"FileName", post.entry["FileName"]}}))
        change.removeFile(m_route.kind.picture(post.scope, post.entry["FileName"]));
    if (removed && !containsRow(change.rows(queueOf(post.scope)), key))
        m_route.markUploaded(change, post.scope, post.entry);

    // After a failed commit the entries are still queued, and going on at once would upload the
    // same picture again.
    if (m_environment.succeeded(change.commit(), post.scope))
        run(post.scope);
}

void PictureQueue::takeError(const Post &post)
{
    m_environment.tell(post.scope, tr("IOERROR"), 3s);
    // With a limit of 3, the first three faults in a row run the queue again and the fourth does
    // not. The count is kept while a retry is out and otherwise starts anew.
    if (m_retries++ < SyncEnvironment::mostRetries)
        run(post.scope);
    if (!m_posting)
        m_retries = 0;
}
