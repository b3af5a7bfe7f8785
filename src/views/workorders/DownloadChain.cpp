/*
 * Runs the steps of a chain: a step starts a call and hands over what comes next, which runs only
 * if the reply succeeds. A failed reply or going offline leads to finish(false), and m_finished
 * then stops later replies from starting more steps.
 */
#include "DownloadChain.h"

#include "store/SyncHistory.h"

DownloadChain::DownloadChain(Context &context)
    : m_context(context)
    , m_scope(Scope::of(context.session))
{
    connect(&context.session, &Session::onlineChanged, this, [this](bool online) {
        if (!online)
            finish(false);
    });
}

void DownloadChain::ask(const CallToken &call, std::function<void(const Rows &)> next)
{
    call.then(this, [this, next = std::move(next)](const Reply &reply) {
        // Going offline doesn't cancel the call, so a good reply can still arrive after the end
        // and is dropped here.
        if (reply.failed())
            finish(false);
        else if (!m_finished)
            next(reply.rows);
    });
}

void DownloadChain::fetch(Download download, const StorePath &markerFolder, const QString &marker, const Step &next)
{
    download.alsoWriting(
        [=](Change &change, const Rows &) { SyncHistory::setValue(change, markerFolder, marker, "1"); });
    ask(download.start(m_context.sync), [next](const Rows &) { next(); });
}

void DownloadChain::fetchIfMissing(const Download &download, const StorePath &markerFolder, const QString &marker,
                                   const Step &next)
{
    if (download.isStored(m_context.store))
        next();
    else
        fetch(download, markerFolder, marker, next);
}

void DownloadChain::finish(bool completed)
{
    // The first caller decides the result: going offline and then a failed reply emit one signal.
    if (!std::exchange(m_finished, true))
        emit finished(completed);
}
