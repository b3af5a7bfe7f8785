#include "FormerFavorites.h"

#include "store/PendingQueues.h"

namespace {
constexpr int workorderIdLength = 7;
}

QString cleanUpFormerFavorite(SyncEnvironment &environment, const Scope &user)
{
    LocalXMLOperations &store = environment.store;
    const Rows favourites = store.readXMLFileToACollection(files::favorites.in(user));

    for (const QString &name : store.subfolders(user.DataSourcePath())) {
        const Scope scope = user.forWorkorder(name);
        if (name.size() != workorderIdLength || !scope.workorderFolder().isValid()
            || containsRow(favourites, {{"ID", name}}))
            continue;
        if (checkunsyncfiles(store, scope))
            return name;
        environment.succeeded(store.deleteFolder(scope.workorderFolder()));
        break;
    }
    return {};
}
