#pragma once

#include "PictureRoutes.h"
#include "SyncEnvironment.h"

class PictureSaver;
struct HttpReply;

// Uploads the queued pictures of one kind, one at a time. A picture waits until its record has the service's id and
// its file has been scaled.
class PictureQueue : public QObject
{
    Q_OBJECT

public:
    PictureQueue(const PictureRoute &route, SyncEnvironment &environment, PictureSaver &saver);

    void run(const Scope &scope);

    // Asks for the pictures to follow the records. The wish lasts until the queue is found empty.
    void want(const Scope &scope);
    void runIfWanted(const Scope &scope);

    // Whether pictures are on their way, so that asking again would add nothing.
    bool isWorking() const { return m_posting || isWaiting(); }
    bool isWaiting() const { return !m_waitingForSaver.isEmpty(); }
    void reset();

signals:
    void emptied(const Scope &scope);

private:
    struct Post
    {
        Scope scope;
        Row entry;
        qsizetype entriesCovered = 0;
    };

    enum class Step { Next, Stop };

    StorePath queueOf(const Scope &scope) const { return m_route.kind.pictureQueue.in(scope); }
    Row samePicture(const Row &entry) const;
    Step serveFirst(const Scope &scope);
    Step drop(Change &change, const Scope &scope, const Row &entry);
    void startImageUpload(const Post &post, const Row &record, const QByteArray &picture);
    void takeCompletion(const Post &post);
    void takeError(const Post &post);

    const PictureRoute &m_route;
    SyncEnvironment &m_environment;
    PictureSaver &m_saver;
    bool m_posting = false;
    int m_retries = 0;
    QSet<StorePath> m_wanted;
    QList<Scope> m_refused;
    QHash<StorePath, Scope> m_waitingForSaver;
};
