#include "Favorites.h"

#include "FavoriteActions.h"
#include "FormerFavorites.h"
#include "UserChain.h"
#include "WorkorderChain.h"
#include "store/PendingQueues.h"

using favorites::isCompany;

namespace {

constexpr int longestTitle = 50;

bool isHeading(const Row &row)
{
    return row["ID"] == "Companies";
}

QString bracketed(const QString &status)
{
    return '[' + status + ']';
}

QList<RowListModel::Role> roles()
{
    return {
        {"isHeading", isHeading},
        {"isCompany", isCompany},
        {"isFavorite", [](const Row &row) { return !row["Favorite"].isEmpty(); }},
        {"name",
         [](const Row &row) {
             return isCompany(row) && !isHeading(row) ? cut(row["Title"], longestTitle) : row["ID"];
         }},
        {"status", [](const Row &row) { return isCompany(row) ? QString() : bracketed(row["Status"]); }},
        {"description",
         [](const Row &row) {
             if (!isCompany(row))
                 return cut(row["Title"], longestTitle);
             return row["Status"] == "Active" ? QString() : bracketed(row["Status"]);
         }},
    };
}

QString inQuestions(const Row &row)
{
    return row["Source"] == "Workorders" ? "Workorder " + row["ID"] : "Company " + row["Title"];
}

} // namespace

Favorites::Favorites(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "loadingFavorites")
    , m_rows(new RowListModel(roles(), this))
{
}

void Favorites::open()
{
    Routes &routes = hub().routes();
    routes.GlobalPageBack = routes.GlobalPageCurrent = routes.GlobalPageCurrentAux = Screen::Favorites;
    // The refresh group stays as it was until a download answers.
    hub().header()->showWelcomeTitle();
    sync().favoriteRemovals.run(scope());
    hub().uploads()->clearuploadbuttons();

    connect(this, &View::left, this, &Favorites::stopChains);
    connect(&session(), &Session::onlineChanged, this, [this](bool online) {
        if (online || !isActive())
            return;
        // The list's own call would end only in its timeout: it counts as failed now.
        if (std::exchange(m_listCallOut, false))
            return failList();
        takeFault();
    });

    if (isOnline())
        loadExpenseRights();
    getDataView();
}

void Favorites::openRow(int index)
{
    const Row row = m_rows->at(index);
    if (isHeading(row) || m_opening)
        return;
    if (isCompany(row))
        goToGeneralCompany(row);
    else
        goToGeneralWO(row);
}

void Favorites::tapMarker(int index)
{
    const Row row = m_rows->at(index);
    if (row["Favorite"].isEmpty()) {
        ask("addFavorites", tr("Do you want to add the %1 to your Favorites?").arg(inQuestions(row)),
            [this, row] { addFavorite(row); });
    } else {
        ask("removeFavorites", tr("Do you want to remove the %1 from your Favorites?").arg(inQuestions(row)),
            [this, row] { RemoveFavorite(row); });
    }
}

// The hub receives the reply, since the user may be in a work order by then.
void Favorites::loadExpenseRights()
{
    const CallToken call = service().GetPermissions(user().CompanyLogin, rights::ofExpenses.modules, user().RolesID,
                                                    rights::ofExpenses.functionNames());
    call.then(&hub(), [&keys = context().keys](const Reply &reply) {
        if (!reply.failed())
            keys.setRights(rights::ofExpenses, reply.rows);
    });
    // Like any failed call of this list, it shows the list.
    await(call, [this](const Reply &reply) {
        if (reply.failed())
            takeFault();
    });
}

void Favorites::getDataView()
{
    const QString text = data()["WOSearch"];
    const StorePath file = files::favorites.in(scope());
    m_searchMode = !text.isEmpty();
    // Read first: a file that turns out to be damaged beyond use is gone afterwards. What the list shows is read when
    // the favourites are shown.
    read(files::favorites);
    if (text.isEmpty() && !data().zyncData && store().exists(file))
        return showFavoriteView();
    if (!isOnline())
        return showNoNetwork();
    if (!text.isEmpty())
        return search(text);

    m_listCallOut = true;
    await(favorites::download(user(), scope(), data()["SearchBy"]).start(sync()), [this](const Reply &reply) {
        if (!std::exchange(m_listCallOut, false))
            return;
        if (reply.failed())
            return failList();
        hub().headerFavorites();
        if (!m_opening)
            showFavoriteView();
    });
}

void Favorites::search(const QString &text)
{
    m_listCallOut = true;
    await(service().getFavorites_v2(user().UserID, user().CompanyLogin, text, user().RolesType, data()["SearchBy"]),
          [this](const Reply &reply) {
              if (!std::exchange(m_listCallOut, false))
                  return;
              if (reply.failed())
                  return failList();
              hub().headerFavorites();
              m_rows->setRows(reply.rows);
              showList("search");
          });
}

void Favorites::showFavoriteView()
{
    if (const QString former = cleanUpFormerFavorite(sync(), scope()); !former.isEmpty())
        askAboutFormerFavorite(former);
    else
        showStoredFavorites();
}

void Favorites::showStoredFavorites()
{
    m_searchMode = false;
    m_rows->setRows(read(files::favorites));
    emit changed();
    if (m_rows->rows().isEmpty())
        return showList("nofavorites");

    stopChains();
    auto *chain = new UserChain(context());
    m_chain = chain;
    chain->setParent(this);
    connect(chain, &UserChain::expensesReady, this, [this] {
        hub().refresh()->addEventlistenerSync();
        if (isOnline())
            hub().uploads()->uploadPendingImageAll();
    });
    connect(chain, &UserChain::finished, this, [this] { showList("favorites"); });
    hub().refresh()->showbtnSync();
    chain->start();
}

void Favorites::showList(const QString &state)
{
    hub().refresh()->endRefresh();
    setState(state);
    emit changed();
}

// A call of the list other than its own has failed. While the list's own call is out, its answer or failure decides
// what shows, with no blank list in between; once the list shows rows, a late fault changes nothing. Otherwise the
// favourites show as this view read them, and in a view pushed for a search, which never read them, the word that the
// data could not be fetched: an empty list would read as a search that found nothing.
void Favorites::takeFault()
{
    if (state() != "loadingFavorites" || m_listCallOut)
        return;
    if (m_searchMode)
        return showFailedCover();
    showList("favorites");
}

// The list's own call has failed. A search, or favourites that the device does not hold, say that the data could not
// be fetched; otherwise the favourites on the device show, said to be that copy. The file stays as it was.
void Favorites::failList()
{
    if (m_searchMode)
        return showFailedCover();
    // Read before the test: a file that turns out to be damaged beyond use is gone afterwards.
    const Rows stored = read(files::favorites);
    if (!store().exists(files::favorites.in(scope())))
        return showFailedCover();
    m_rows->setRows(stored);
    toast(tr("The data could not be fetched. This is the copy on this device."));
    showList(stored.isEmpty() ? "nofavorites" : "favorites");
}

void Favorites::showFailedCover()
{
    m_rows->setRows({});
    showList("favorites");
    showLoadFailure();
}

// The hub is left as it is until the question is answered: a refresh that led here goes on until then.
void Favorites::askAboutFormerFavorite(const QString &id)
{
    const auto deletefolder = [this, id] {
        // The folder goes at a later showing, once its queues are empty.
        workorder().WorkorderID = id;
        sync().ExecuteallPending();
        if (isOnline())
            succeeded(store().archiveSetAsideFiles(scope().workorderFolder()));
        showStoredFavorites();
    };
    ask("alertsyncMEssage",
        tr("Workorder ''%1'' was remove from your favorites and you have synchronized data. Would you like be sync?")
            .arg(id),
        deletefolder, [this] { showStoredFavorites(); });
}

void Favorites::addFavorite(const Row &row)
{
    await(favorites::add(sync(), scope(), row), [this](const Reply &reply) {
        // The question stays for another try, and says that this one did not go through; a disk that failed has
        // said so itself.
        if (reply.failed()) {
            m_answered = false;
            if (!reply.unstored)
                toast(tr("Error updating..."));
            return;
        }
        showFavoriteView();
        emit rowAdded(m_rows->rowCount() - 1);
        hub().search()->hideSearch();
    });
}

void Favorites::RemoveFavorite(const Row &row)
{
    if (isCompany(row) || !checkunsyncfiles(store(), scope().forWorkorder(row["ID"])))
        return remove(row);
    ask(
        "alertsyncMEssage",
        tr("You have synchronized data which will be lost if you remove this Workorder from your Favorites."),
        [this, row] { remove(row); }, [this] { showStoredFavorites(); });
}

void Favorites::remove(const Row &row)
{
    await(favorites::remove(sync(), scope(), row), [this, row](const Reply &reply) {
        if (!m_searchMode)
            m_rows->setRows(read(files::favorites));
        else if (!reply.failed())
            m_rows->setField(int(indexOfRow(m_rows->rows(), row)), "Favorite", {});
        panels()->close();
    });
}

// A question stays up while its answer is carried out, and takes no second one meanwhile.
void Favorites::ask(const QString &state, const QString &question, const std::function<void()> &yes,
                    const std::function<void()> &no)
{
    const auto once = [this](const std::function<void()> &action) {
        return [this, action] {
            if (!std::exchange(m_answered, true))
                action();
        };
    };
    m_answered = false;
    panels()->ask({.state = state, .labelName = "lblAddRemove", .text = question}, once(yes),
                  once(no ? no : [this] { panels()->close(); }));
}

void Favorites::goToGeneralCompany(const Row &row)
{
    session().company = {row["ID"], row["Title"], row["Status"], row["EntityID"]};
    hub().search()->closeSearch();
    hub().refresh()->hiddenSync();
    hub().push(Screen::CompanyProfile);
}

void Favorites::goToGeneralWO(const Row &row)
{
    if (!scope().forWorkorder(row["ID"]).workorderFolder().isValid())
        return toast(tr("This work order cannot be opened, because its number is not valid."));

    workorder().WorkorderID = workorder().OpenedWorkorderID = row["ID"];
    workorder().ProjectTitle = row["Title"];
    workorder().Status = row["Status"];
    const bool searchShown = hub().search()->isShown();
    hub().search()->closeSearch();
    hub().refresh()->hiddenSync();

    if (!isOnline()) {
        if (!store().exists(scope().workorderFolder()))
            hub().bars()->UnableProgress();
        return hub().push(Screen::MenuWorkorder);
    }

    sync().ExecuteallPending();
    stopChains();
    auto *chain = new WorkorderChain(context());
    m_chain = chain;
    chain->setParent(this);
    // The work order could not be fetched, not the list: what it shows stays, under its search if it had one open.
    connect(chain, &WorkorderChain::finished, this, [this, shown = state(), searchShown](bool completed) {
        stopChains();
        if (completed)
            return hub().push(Screen::MenuWorkorder);
        hub().offerRefreshIfOnline();
        if (searchShown)
            hub().search()->reopen();
        showList(shown);
        toast(tr("The data could not be fetched"));
    });
    m_opening = true;
    hub().loadingwoxml();
    chain->start();
}

void Favorites::stopChains()
{
    // Not deleted on the spot: this may run inside the chain's own signal.
    if (m_chain) {
        m_chain->disconnect(this);
        m_chain->deleteLater();
        m_chain.clear();
    }
    if (std::exchange(m_opening, false))
        hub().readywoxml();
}
