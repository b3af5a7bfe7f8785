/*
 * Gives a screen its cover, its panels and the way its lists load. load() ends once, either with
 * the stored rows or after trying a download, and reports how; loadOrFail() and loadOrExplain()
 * wrap it and turn bad ends into covers. awaitShown() watches for a lost connection while a call
 * is out. A state change clears a load failure, so showLoadFailure() has to come after a
 * setState() in the same step.
 */
#include "ModuleView.h"

#include <QUrl>

ModuleView::ModuleView(MainContainer &hub, ViewData data, const QString &initialState)
    : AppView(hub.context(), initialState)
    , m_hub(hub)
    , m_data(std::move(data))
    , m_panels(new Panels(*this))
{
    connect(this, &View::stateChanged, this, [this] {
        m_loadFailed = false;
        emit coverChanged();
    });
    connect(this, &View::stateChanged, this, &View::interruptibleChanged);
    connect(m_panels, &Panels::changed, this, &View::interruptibleChanged);
}

ModuleView::Cover ModuleView::cover() const
{
    // The failure outranks the state, because showLoadFailure() leaves the state as it is, which
    // may still be "loading".
    if (m_loadFailed)
        return LoadFailed;
    if (state().startsWith("loading") || state() == "loaginDailyProgress")
        return Loading;
    return state() == "nonetwork" ? NoNetwork : NoCover;
}

bool ModuleView::hasTabletLayout() const
{
    constexpr int widestPhone = 720;
    return (user().OS.contains("ipad") || device().isAndroid()) && device().resolution.width() > widestPhone;
}

void ModuleView::introduce(Screen self, const QString &title, Screen back)
{
    m_hub.header()->showGeneralTitle(title);
    m_hub.routes().GlobalPageBack = back;
    m_hub.routes().GlobalPageCurrent = self;
}

void ModuleView::load(const Download &download, bool forced, std::function<void(const LoadedList &)> loaded)
{
    if (!forced) {
        // Read before the test: a file that turns out to be damaged beyond use is gone afterwards.
        const Rows rows = store().readXMLFileToACollection(download.file);
        // Online, the download decides through isStored() whether the copy is enough; offline,
        // having the file at all is enough.
        if (isOnline() ? download.isStored(store()) : store().exists(download.file))
            return loaded({LoadedList::Stored, true, rows});
    }

    // Shared by the copies of `finish`, since going offline and a late answer can both call it;
    // the first one wins. Without it, a screen that was told Offline would get a second end from
    // the answer.
    const auto ended = std::make_shared<bool>(false);
    const auto finish = [this, ended, file = download.file, loaded = std::move(loaded)](LoadedList::End end,
                                                                                        bool told = false) {
        if (std::exchange(*ended, true))
            return;
        const bool unreachable = end == LoadedList::Offline || end == LoadedList::Failed;
        if (unreachable)
            m_hub.refresh()->endRefresh();
        // Read again here, since the download may have replaced the file after load() began. After
        // a failure these are the rows of the older copy, if there is one.
        const Rows rows = store().readXMLFileToACollection(file);
        const bool onDevice = store().exists(file);
        // An answer that came but could not be stored has been told of by the disk's message.
        if (end == LoadedList::Failed && onDevice && !told)
            toastOnce(tr("The data could not be fetched. This is the copy on this device."));
        loaded({end, onDevice, rows});
    };
    if (!isOnline())
        return finish(LoadedList::Offline);
    // An answer after the device went offline is stored, and shown at the next opening.
    awaitShown(
        download.start(sync()), [finish] { finish(LoadedList::Offline); },
        [finish](const Reply &reply) {
            finish(reply.failed() ? LoadedList::Failed : LoadedList::Downloaded, reply.unstored);
        });
}

// `offline` may run more than once if the connection drops repeatedly, and `answered` may still
// follow it. A caller that needs a single end has to guard for it, as load() does.
void ModuleView::awaitShown(const CallToken &call, const std::function<void()> &offline, CallToken::Responder answered)
{
    const auto watching = connect(&session(), &Session::onlineChanged, this, [this, offline](bool online) {
        if (!online && isActive())
            offline();
    });
    await(call, [watching, answered = std::move(answered)](const Reply &reply) {
        // The wait is over, so a later loss of connection must not run `offline`.
        QObject::disconnect(watching);
        answered(reply);
    });
}

void ModuleView::awaitShownOrFail(const CallToken &call, const std::function<void(const Reply &)> &shown)
{
    awaitShown(
        call, [this] { showLoadFailure(); },
        [this, shown](const Reply &reply) {
            if (reply.failed())
                return showLoadFailure();
            shown(reply);
        });
}

void ModuleView::loadOrExplain(const Download &download, bool forced, std::function<void(const Rows &)> show)
{
    loadOrExplain(download, forced,
                  std::function([show = std::move(show)](const LoadedList &list) { show(list.rows); }));
}

void ModuleView::loadOrFail(const Download &download, bool forced, std::function<void(const LoadedList &)> loaded,
                            OfflineWithout offline)
{
    load(download, forced, [this, offline, loaded = std::move(loaded)](const LoadedList &list) {
        const bool failing =
            list.end == LoadedList::Failed || (list.end == LoadedList::Offline && offline == OfflineWithout::Failing);
        if (failing && !list.onDevice)
            showLoadFailure();
        else
            loaded(list);
    });
}

void ModuleView::loadOrExplain(const Download &download, bool forced, std::function<void(const LoadedList &)> show)
{
    // With the default GoingOn, an Offline end reaches this handler even without a file. A forced
    // load therefore shows "nonetwork" offline although an older copy is on the device.
    loadOrFail(download, forced, [this, show = std::move(show)](const LoadedList &list) {
        if (list.end == LoadedList::Offline)
            showNoNetwork();
        else
            show(list);
    });
}

void ModuleView::openLink(const QUrl &link) const
{
    if (link.isValid() && !link.isEmpty())
        context().platform.launcher.open(link);
}

void ModuleView::flash(bool &mark, const std::function<void()> &changed, const std::function<void()> &afterwards,
                       std::chrono::milliseconds length)
{
    // The mark doubles as the lock: while it is set, further taps end here.
    if (std::exchange(mark, true))
        return;
    changed();
    // `mark` is held by reference until the time is over, so it must outlive the wait, as a member
    // of the screen does.
    after(length, [&mark, changed, afterwards] {
        mark = false;
        changed();
        afterwards();
    });
}

void ModuleView::showLoadFailure()
{
    m_hub.refresh()->endRefresh();
    m_loadFailed = true;
    emit coverChanged();
}

void ModuleView::showNoNetwork()
{
    m_hub.refresh()->endRefresh();
    // The state change also clears an earlier load failure, which would otherwise hide this cover.
    setState("nonetwork");
}
