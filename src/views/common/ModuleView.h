#pragma once

#include "Formats.h"
#include "Panels.h"
#include "sync/Download.h"
#include "views/hub/MainContainer.h"

// How the loading of a list has ended.
struct LoadedList
{
    enum End {
        Stored,     // Read from its file, with no download needed.
        Downloaded, // Fetched and stored.
        Offline,    // A download was needed, and not possible.
        Failed,     // The download failed.
    };

    End end = Stored;
    bool onDevice = false; // Whether its file exists. If so, `rows` are that file's, whatever the end.
    Rows rows;
};

// A screen on the hub's navigator, or inside a frame there. ScreenPage draws what all of them have.
class ModuleView : public AppView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(Panels *panels READ panels CONSTANT)
    Q_PROPERTY(QQuickItem *panelLayer READ panelLayer CONSTANT)
    Q_PROPERTY(Cover cover READ cover NOTIFY coverChanged)

public:
    // What stands in the place of the screen's content. A state whose name begins with "loading" is Loading, and so is
    // the day cards' "loaginDailyProgress", spelt as it always was; "nonetwork" is NoNetwork.
    enum Cover { NoCover, Loading, LoadFailed, NoNetwork };
    Q_ENUM(Cover)

    ModuleView(MainContainer &hub, ViewData data, const QString &initialState = "loading");

    bool isInterruptible() const override { return !m_panels->isOpen(); }

    MainContainer &hub() const { return m_hub; }
    const ViewData &data() const { return m_data; }
    Panels *panels() const { return m_panels; }
    QQuickItem *panelLayer() const { return m_hub.panelLayer(); }
    Formats formats() const { return Formats(user().LanguageCode); }
    Cover cover() const;
    // Whether pictures have room beside other things.
    bool hasTabletLayout() const;

    // Sets the header's title and the back button's target, and makes this the screen that a refresh opens again.
    void introduce(Screen self, const QString &title, Screen back);

    Rows read(const DataFile &file) const { return store().readXMLFileToACollection(file.in(scope())); }

    // A list from its file, downloaded first when that is missing or the download is forced. When the device goes
    // offline while the download is out, the list ends as offline at once; the answer, should it still come, is stored.
    void load(const Download &download, bool forced, std::function<void(const LoadedList &)> loaded);
    // What a list that is not on the device does offline.
    enum class OfflineWithout {
        GoingOn, // The screen goes on with nothing, as for a form that can be filled in without the list.
        Failing, // The failed cover, as after a failure: an empty list would read as an answer.
    };
    // The same, but a list that could not be fetched and is not on the device shows the failed cover, and `loaded` does
    // not run. Offline, `loaded` gets what the device holds; without a file, `offline` decides.
    void loadOrFail(const Download &download, bool forced, std::function<void(const LoadedList &)> loaded,
                    OfflineWithout offline = OfflineWithout::GoingOn);
    // The same with the usual ends: "nonetwork" when offline, and after a failure the stored rows or, without any, the
    // failed cover. So `show` runs only when there is something to show.
    void loadOrExplain(const Download &download, bool forced, std::function<void(const Rows &)> show);
    // The same, for a screen that needs to know how the list came.
    void loadOrExplain(const Download &download, bool forced, std::function<void(const LoadedList &)> show);

    // Waits for a call whose answer the screen shows. Offline the call would end only in its time-out, so `offline`
    // runs at once when the device goes offline meanwhile; an answer that still comes goes to `answered` all the same.
    void awaitShown(const CallToken &call, const std::function<void()> &offline, CallToken::Responder answered);
    // The same, where a failure, going offline included, shows the failed cover.
    void awaitShownOrFail(const CallToken &call, const std::function<void(const Reply &)> &shown);

    // Hands a link to the device; an invalid one opens nothing.
    void openLink(const QUrl &link) const;

    // Both also give the refresh button back.
    void showLoadFailure();
    void showNoNetwork();

    // Shows a control as pressed for `length`, then does `afterwards`. A tap meanwhile does nothing.
    // `changed` tells the view when the mark comes and goes.
    void flash(bool &mark, const std::function<void()> &changed, const std::function<void()> &afterwards,
               std::chrono::milliseconds length = MainContainer::touchFeedback);

signals:
    void coverChanged();

private:
    MainContainer &m_hub;
    ViewData m_data;
    Panels *const m_panels;
    bool m_loadFailed = false;
};
