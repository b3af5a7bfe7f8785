#include "AddEditCensusCompany.h"

AddEditCensusCompany::AddEditCensusCompany(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
    , m_companies(new RowListModel({{"name", "EntityName"}, {"role", "TeamMemberType"}}, this))
{
}

void AddEditCensusCompany::open()
{
    introduce(self(), tr("Add Census"), Screen::ProgressReport);
    if (isOnline())
        hub().refresh()->showSync();
    else
        hub().refresh()->hiddenSync();

    // Offline as after a failure: the companies on the device, or else the word that they could not be fetched.
    load(downloads::companies(scope()), data().zyncData, [this](const LoadedList &companies) {
        if (!companies.onDevice)
            return showLoadFailure();
        show(companies.rows);
        // Only fresh companies can name vendors whose scopes are not on the device yet.
        if (companies.end == LoadedList::Downloaded) {
            hub().bars()->showbottomProgress();
            storeScopes(companies.rows);
        }
    });
}

void AddEditCensusCompany::show(const Rows &companies)
{
    m_companies->setRows(companies);
    m_dateText = takeDay();
    emit dateTextChanged();
    setState("normal");
    hub().refresh()->endRefresh();
}

// So that a vendor's scopes can be picked offline. A vendor's file that is there already is left as it is, unless the
// screen replaces them. All of a vendor's rows go into its file, also when the reply does not keep them together.
void AddEditCensusCompany::storeScopes(const Rows &companies)
{
    Download scopes = downloads::allScopes(scope(), companies);
    scopes.prepare = [scope = scope(), refresh = refreshesScopes()](LocalXMLOperations &) -> Download::Writer {
        return [scope, refresh](Change &change, const Rows &reply) {
            QSet<QString> written;
            for (const Row &row : reply) {
                const StorePath file = files::vendorScopes(scope, row["vendorid"]);
                if (!file.isValid() || written.contains(row["vendorid"]))
                    continue;
                if (refresh || (!change.store().exists(file) && change.rows(file).isEmpty())) {
                    written.insert(row["vendorid"]);
                    change.write(file, rowsMatching(reply, {{"vendorid", row["vendorid"]}}));
                }
            }
        };
    };
    // The entry editor fetches a vendor's scopes itself when they are missing.
    scopes.start(sync());
}

void AddEditCensusCompany::pick(int index)
{
    const Row company = m_companies->at(index);
    if (company.isEmpty())
        return;
    workorder().censusCompany = {{"TeamID", company["TeamID"]},
                                 {"EntityName", company["EntityName"]},
                                 {"TeamMemberType", company["TeamMemberType"]},
                                 {"Vendor", company["Vendor"]}};
    gotoCensusDetail();
}

void AddEditCensusCompany::gotoCensusDetail()
{
    hub().bars()->hiddebottomProgress();
    workorder().EditCensusBand = "Add";
    hub().push(editor(), {.values = {{"band", "Add"}}});
}
