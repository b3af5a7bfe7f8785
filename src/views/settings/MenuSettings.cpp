/*
 * Runs the settings screen: it shows and changes the networks allowed for syncing, and clears the
 * local data of the favourite work orders. The network choice is read from the persisted keys each
 * time it is needed, so no copy can go stale. Clearing runs only from the confirmation in
 * askToClear().
 */
#include "MenuSettings.h"

#include "store/PendingQueues.h"

#include <QCoreApplication>

namespace {

Rows networkChoices()
{
    return {{{"selected", "wifi"}, {"text", MenuSettings::tr("Only on Wifi Connection")}},
            {{"selected", "wifi,network"}, {"text", MenuSettings::tr("On Wifi and Mobile Network")}}};
}

// The index must follow the order of networkChoices(). Any value other than "wifi", an unset one
// included, counts as both networks.
int choiceIndex(const QString &stored)
{
    return stored == "wifi" ? 0 : 1;
}

} // namespace

MenuSettings::MenuSettings(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "normal")
{
}

void MenuSettings::open()
{
    // The page that was current is passed in both places, so no screen of its own is named for the
    // settings.
    const Screen below = hub().routes().GlobalPageCurrent;
    introduce(below, tr("Settings"), below);
}

QString MenuSettings::dataChoice() const
{
    return networkChoices().at(choiceIndex(context().keys.connectionDataType()))["text"];
}

QString MenuSettings::version() const
{
    return QCoreApplication::applicationVersion();
}

void MenuSettings::chooseDataNetwork()
{
    panels()->choose({.state = "data",
                      .title = tr("Sync Data"),
                      .listName = "lstData",
                      .rows = networkChoices(),
                      .currentIndex = choiceIndex(context().keys.connectionDataType()),
                      .renderer = "SyncRenderer",
                      .backdropCancels = true},
                     [this](const Row &choice) {
                         context().keys.setConnectionDataType(choice["selected"]);
                         emit changed();
                     });
}

void MenuSettings::askToClear()
{
    // Unsent data in one favourite is enough. It only changes the wording of the question; a yes
    // clears the data either way.
    const bool unsent = std::ranges::any_of(favouritesOnDevice(store(), scope()), [this](const Scope &favourite) {
        return checkunsyncfiles(store(), favourite) || hasUnsentData(store(), kinds::expenses, favourite);
    });
    panels()->ask({.state = "dataclear",
                   .labelName = "lblclearMessage",
                   .text = unsent ? tr("You have synchronized data which will be lost if you select ''yes''.")
                                  : tr("Do you want clear cache?"),
                   .backdropCancels = true},
                  [this] { clearLocalData(); });
}

void MenuSettings::clearLocalData()
{
    panels()->close();
    bool cleared = true;
    // With &= the loop goes on after a failed deletion, so the other folders are still removed. A
    // single failure holds back the closing message.
    for (const Scope &favourite : favouritesOnDevice(store(), scope()))
        cleared &= succeeded(store().deleteFolder(favourite.workorderFolder()));
    if (cleared)
        hub().generalMessage(tr("All local data was remove..."));
}
