#include "FavoriteActions.h"

#include "FormerFavorites.h"
#include "session/Session.h"
#include "store/LocalXMLOperations.h"

namespace {

QString serviceId(const Row &row)
{
    return favorites::isCompany(row) ? row["EntityID"] : row["ID"];
}

// The call fails as soon as the device is known to be offline, rather than at its time-out.
CallToken whileOnline(Session &session, const CallToken &call)
{
    CallToken ended;
    const auto watching = QObject::connect(&session, &Session::onlineChanged, &session, [ended](bool online) {
        if (!online)
            ended.finish(Reply::failure("The device has gone offline"));
    });
    call.then(&session, [ended, watching](const Reply &reply) {
        QObject::disconnect(watching);
        ended.finish(reply);
    });
    return ended;
}

// A queued removal keeps the kind of row that it removed, since a company and a work order may share an id; the back
// office never gets it. An entry without one stands for either kind.
QList<Row> queuedRemovalsOf(const Row &row)
{
    return {{{"WorkorderId", row["ID"]}, {"Source", row["Source"]}}, {{"WorkorderId", row["ID"]}, {"Source", ""}}};
}

bool isRemovedBy(const Row &row, const Rows &removals)
{
    return std::ranges::any_of(queuedRemovalsOf(row), [&](const Row &key) { return containsRow(removals, key); });
}

void commitAndFinish(Synchroniser &sync, Change &change, const CallToken &token)
{
    const Status written = change.commit();
    token.finish(sync.succeeded(written) ? Reply() : Reply::notStored(written.reason()));
}

} // namespace

namespace favorites {

bool isCompany(const Row &row)
{
    return row["Source"] == "Company";
}

Download download(const GlobalLoginUser &signedIn, const Scope &user, const QString &searchBy)
{
    // The user's own favourites: no search text.
    const auto request = [user, rolesType = signedIn.RolesType, searchBy](ServTarnwell &service) {
        return service.getFavorites_v2(user.userId, user.companyLogin, "", rolesType, searchBy);
    };
    const auto prepare = [user](LocalXMLOperations &store) -> Download::Writer {
        const StorePath queue = files::favoritesSync.in(user);
        return [=, queuedAtStart = store.readXMLFileToACollection(queue)](Change &change, Rows rows) {
            const Rows removals = queuedAtStart + change.rows(queue);
            rows.removeIf([&](const Row &row) { return isRemovedBy(row, removals); });
            change.write(files::favorites.in(user), rows);
        };
    };
    return {files::favorites.in(user), request, prepare};
}

CallToken add(Synchroniser &sync, const Scope &user, const Row &row)
{
    CallToken done;
    whileOnline(sync.session,
                sync.service.AddFavorite_v2(user.companyLogin, user.userId, row["ID"], row["Source"], serviceId(row)))
        .then(&sync, [&sync, user, row, done](const Reply &reply) {
            if (reply.failed())
                return done.finish(reply);
            Row favourite = row;
            favourite.set("Favorite", "1");

            Change change(sync.store);
            change.removeAll(files::favorites.in(user), {{"ID", row["ID"]}, {"Source", row["Source"]}});
            change.append(files::favorites.in(user), favourite);
            // Sent later, a queued removal of this row would undo this.
            for (const Row &key : queuedRemovalsOf(row))
                change.removeAll(files::favoritesSync.in(user), key);
            commitAndFinish(sync, change, done);
        });
    return done;
}

CallToken remove(Synchroniser &sync, const Scope &user, const Row &row)
{
    // A company has no folder of its own: one of its id is a work order's.
    if (!isCompany(row))
        deleteFormerFavorite(sync, user.forWorkorder(row["ID"]));

    CallToken done;
    whileOnline(sync.session,
                sync.service.RemoveFavorite_v2(user.companyLogin, user.userId, row["Source"], serviceId(row)))
        .then(&sync, [&sync, user, row, done](const Reply &reply) {
            Change change(sync.store);
            if (reply.failed()) {
                change.append(files::favoritesSync.in(user), {{"Company", user.companyLogin},
                                                              {"UserId", user.userId},
                                                              {"WorkorderId", row["ID"]},
                                                              {"Action", "remove"},
                                                              {"Source", row["Source"]}});
            }
            change.removeAll(files::favorites.in(user), {{"ID", row["ID"]}, {"Source", row["Source"]}});
            // The folder is left alone: while the call was out the work order could be opened again and work saved in
            // it. Once it is no longer a favourite, the list deals with what is left there.
            commitAndFinish(sync, change, done);
        });
    return done;
}

} // namespace favorites
