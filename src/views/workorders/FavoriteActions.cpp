#include "FavoriteActions.h"

#include "store/LocalXMLOperations.h"

namespace {

QString serviceId(const Row &row)
{
    return favorites::isCompany(row) ? row["EntityID"] : row["ID"];
}

void commitAndFinish(Synchroniser &sync, Change &change, const CallToken &token)
{
    const Status written = change.commit();
    token.finish(sync.succeeded(written) ? Reply() : Reply::failure(written.reason()));
}

} // namespace

namespace favorites {

bool isCompany(const Row &row)
{
    return row["Source"] == "Company";
}

CallToken add(Synchroniser &sync, const Scope &user, const Row &row)
{
    CallToken done;
    sync.service.AddFavorite_v2(user.companyLogin, user.userId, row["ID"], row["Source"], serviceId(row))
        .then(&sync, [&sync, user, row, done](const Reply &reply) {
            if (reply.failed())
                return done.finish(reply);
            Row favourite = row;
            favourite.set("Favorite", "1");

            Change change(sync.store);
            change.removeAll(files::favorites.in(user), {{"ID", row["ID"]}, {"Source", row["Source"]}});
            change.append(files::favorites.in(user), favourite);
            // Sent later, a queued removal would undo this.
            change.removeAll(files::favoritesSync.in(user), {{"WorkorderId", row["ID"]}});
            commitAndFinish(sync, change, done);
        });
    return done;
}

CallToken remove(Synchroniser &sync, const Scope &user, const Row &row)
{
    const StorePath folder = user.forWorkorder(row["ID"]).workorderFolder();
    if (!isCompany(row) && sync.store.exists(folder))
        sync.succeeded(sync.store.deleteFolder(folder));

    CallToken done;
    sync.service.RemoveFavorite_v2(user.companyLogin, user.userId, row["Source"], serviceId(row))
        .then(&sync, [&sync, user, row, done](const Reply &reply) {
            Change change(sync.store);
            if (reply.failed()) {
                change.append(files::favoritesSync.in(user), {{"Company", user.companyLogin},
                                                              {"UserId", user.userId},
                                                              {"WorkorderId", row["ID"]},
                                                              {"Action", "remove"}});
            }
            change.removeAll(files::favorites.in(user), {{"ID", row["ID"]}, {"Source", row["Source"]}});
            commitAndFinish(sync, change, done);
        });
    return done;
}

} // namespace favorites
