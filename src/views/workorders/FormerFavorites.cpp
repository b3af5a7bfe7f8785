/*
 * Clears away work-order folders that have dropped out of the favourites. The clean-up compares
 * the stored list with the folders on the device, and either deletes a folder through the function
 * above it or returns its id without touching it.
 */
#include "FormerFavorites.h"

#include "session/Session.h"
#include "store/PendingQueues.h"

namespace {
constexpr int workorderIdLength = 7;
}

void deleteFormerFavorite(SyncEnvironment &environment, const Scope &workorder)
{
    if (environment.store.exists(workorder.workorderFolder()))
        environment.succeeded(environment.store.deleteFolder(workorder.workorderFolder()));
    if (GlobalWorkorderDetail &open = environment.session.workorder; open.WorkorderID == workorder.workorderId)
        open.WorkorderID.clear();
}

QString cleanUpFormerFavorite(SyncEnvironment &environment, const Scope &user)
{
    LocalXMLOperations &store = environment.store;
    const StorePath list = files::favorites.in(user);
    Change reading(store);
    const Rows favourites = reading.rows(list);
    // A list that may be incomplete must not cost a crew a work order that it cannot download again.
    if (!reading.status() || !store.exists(list) || (store.wasSetAside(list) && !environment.maySend(user)))
        return {};

    for (const QString &name : store.subfolders(user.DataSourcePath())) {
        const Scope scope = user.forWorkorder(name);
        // The match is on ID alone, so a favourite of either kind keeps a folder of that name.
        if (name.size() != workorderIdLength || !scope.workorderFolder().isValid()
            || containsRow(favourites, {{"ID", name}}))
            continue;
        if (checkunsyncfiles(store, scope))
            return name;
        deleteFormerFavorite(environment, scope);
        // One folder a call: with 1000001 and 1000002 both former favourites without unsent data,
        // the first listed goes and the other waits for a later call.
        break;
    }
    return {};
}
