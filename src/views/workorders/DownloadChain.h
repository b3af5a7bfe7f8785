#pragma once

#include "context/Context.h"
#include "sync/Download.h"

// Downloads that follow each other, with one request out at a time. A fault ends the chain where it stands, and so does
// the loss of the connection; what has been stored stays, and the next run does the rest.
class DownloadChain : public QObject
{
    Q_OBJECT

public:
    explicit DownloadChain(Context &context);

signals:
    void finished(bool completed);

protected:
    using Step = std::function<void()>;

    void ask(const CallToken &call, std::function<void(const Rows &)> next);
    // Also sets the marker in the folder's history.
    void fetch(Download download, const StorePath &markerFolder, const QString &marker, const Step &next);
    void fetchIfMissing(const Download &download, const StorePath &markerFolder, const QString &marker,
                        const Step &next);
    void finish(bool completed = true);

    Context &m_context;
    const Scope m_scope;

private:
    bool m_finished = false;
};
