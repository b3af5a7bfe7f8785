/*
 * Answers requests about work orders and companies: their details, a user's favourites, searches
 * and logged contact events. The table at the end ties each operation name to its parameters, a
 * reply layout and a handler, so control enters there and works back to the helpers above. Plain
 * lookups go straight to rowsOf, while favourites and contact events live in the Company that the
 * request resolves to. A favourite is a record of UserID, Source and ID, and the handlers find it
 * again by comparing those fields.
 */
#include "backoffice/operations/Operations.h"

namespace demo {
namespace {

// The order counts as well as the names, because batchOf pairs them with the values of an entry by
// position. An entry with only seven values leaves EventStatus, the eighth, empty.
constexpr char contactEventFields[] = "Company LoginID WoID EventType UserID Recipient OfficeNumber EventStatus";

Record workorderRow(const Record &workorder)
{
    return {{"Source", "Workorders"},
            {"ID", workorder["WorkorderID"]},
            {"Status", workorder["WorkorderStatus"]},
            {"Title", workorder["ProjectTitle"]}};
}

Record companyRow(const Record &entity)
{
    return with(pick(entity, "ID Status EntityID"), {{"Source", "Company"}, {"Title", entity["EntityName"]}});
}

Table favouritesOf(const Company &company, const QString &userId)
{
    Table rows;
    for (const Record &favourite : where(company.favourites, {{"UserID", userId}})) {
        rows.append(favourite["Source"] == "Company"
                        ? companyRow(lookUp(company.entities, pick(favourite, "ID")))
                        : workorderRow(lookUp(company.workorders, {{"WorkorderID", favourite["ID"]}})));
    }
    return rows;
}

Table search(const Company &company, const QString &text, const QString &searchBy)
{
    // Any other SearchBy, an empty one included, searches the work order number. The choice
    // affects work orders alone, as companies are matched by EntityName in every case.
    const Record searchedField{{"Title", "ProjectTitle"}, {"Company", "EntityName"}};

    Table workorders;
    for (const Record &workorder : company.workorders) {
        if (workorder[searchedField.value(searchBy, "WorkorderID")].contains(text, Qt::CaseInsensitive))
            workorders.append(workorderRow(workorder));
    }

    Table companies;
    for (const Record &entity : company.entities) {
        if (entity["EntityName"].contains(text, Qt::CaseInsensitive))
            companies.append(companyRow(entity));
    }
    // The heading row has an ID but no Source, and is added only when a company matched, so a
    // search that finds work orders alone shows no heading.
    if (!companies.isEmpty())
        companies.prepend({{"ID", "Companies"}});
    return workorders + companies;
}

Reply favouritesOrSearch(const Request &request)
{
    Company &company = request.company();
    Table rows = request["Search"].isEmpty() ? favouritesOf(company, request["UserID"])
                                             : search(company, request["Search"].trimmed(), request["SearchBy"]);
    // A row and a stored favourite share Source and ID, so those two and the requesting user form
    // the key to look for. Search results therefore show which of them are already favourites of
    // that user.
    for (Record &row : rows) {
        if (find(company.favourites, with(pick(row, "Source ID"), request.pick("UserID"))))
            row["Favorite"] = "1";
    }
    return rows;
}

// "SourceID" is a work order's id, but a company's entity id.
Record favouriteNamedBy(const Request &request)
{
    const Company &company = request.company();
    // With the seeded companies, Source "Company" and SourceID 501 find the entity whose ID is
    // 9001, and 9001 is what the favourite stores. For a work order both numbers are the same.
    const QString id = request["Source"] == "Company"
                           ? lookUp(company.entities, {{"EntityID", request["SourceID"]}}).value("ID")
                           : lookUp(company.workorders, {{"WorkorderID", request["SourceID"]}}).value("WorkorderID");
    // Throwing here leaves the favourites untouched, since both callers resolve the name before
    // they change the list.
    if (id.isEmpty())
        throw Fault{"There is no work order or company '" + request["SourceID"] + "'."};
    return with(request.pick("UserID Source"), {{"ID", id}});
}

void forget(Company &company, const Record &favourite)
{
    company.favourites.removeIf([&](const Record &row) { return matches(row, favourite); });
}

Reply addFavourite(const Request &request)
{
    const Record favourite = favouriteNamedBy(request);
    // Dropping an equal favourite first prevents duplicates: adding the same one twice leaves a
    // single row, moved to the end.
    forget(request.company(), favourite);
    request.company().favourites.append(favourite);
    return "1";
}

Reply removeFavourite(const Request &request)
{
    forget(request.company(), favouriteNamedBy(request));
    return "1";
}

// Takes "a,b,c|a,b,c" as one request for each entry, and answers with their number.
Handler batchOf(const QString &parameters, const Handler &takeOne)
{
    // The names are split once, when the operation is set up, and kept in the returned handler.
    // For "Company UserID ID", the second value of an entry becomes UserID and the third ID.
    // Missing values become empty strings, surplus ones are ignored, and empty entries are neither
    // run nor counted.
    return [names = parameters.split(' '), takeOne](const Request &batch) {
        const QStringList entries = batch["Entries"].split('|', Qt::SkipEmptyParts);
        for (const QString &entry : entries) {
            const QStringList values = entry.split(',');
            // A new request for each entry keeps values from leaking into the next one, while all
            // entries work on the same companies.
            Request request{batch.companies};
            for (qsizetype i = 0; i < names.size(); ++i)
                request.values.insert(names[i], values.value(i));
            takeOne(request);
        }
        return QString::number(entries.size());
    };
}

Reply removeFavouriteById(const Request &request)
{
    // No Source is compared here, so the user and the ID alone decide which rows go.
    forget(request.company(), request.pick("UserID ID"));
    return "1";
}

Reply logContactEvent(const Request &request)
{
    request.company().contactEvents.append(request.values);
    return "1";
}

} // namespace

QList<Operation> workorderOperations()
{
    using namespace records;
    return {
        {"getFavorites_v2", "UserID Company Search RolesType SearchBy", &WCFavoritesLst, favouritesOrSearch},
        {"AddFavorite_v2", "Company UserID ID Source SourceID", textReply, addFavourite},
        {"RemoveFavorite_v2", "Company UserID Source SourceID", textReply, removeFavourite},
        {"RemoveFavoriteList", "Entries", textReply, batchOf("Company UserID ID", removeFavouriteById)},

        {"showWoDetail", "Company WorkorderID", &WoDetailLst, rowsOf(&Company::workorders, "WorkorderID")},
        {"GetProfileWo", "Company WorkorderID", &WOProfile, rowsOf(&Company::workorders, "WorkorderID")},
        {"WoTeam", "WorkorderID Company", &WoTeamLst, rowsOf(&Company::team, "WorkorderID")},
        {"GetCompanyProfile", "Company EntityID", &CompanyLst, rowsOf(&Company::entities, "EntityID")},
        {"GetCompanycontacts", "Company EntityID", &CompanyContactLst, rowsOf(&Company::contacts, "EntityID")},
        {"InsertMobileEvents", contactEventFields, textReply, logContactEvent},
        {"InsertMobileEventsList", "Entries", textReply, batchOf(contactEventFields, logContactEvent)},

        {"getRFI", "Company WorkorderID", &RFIs, rowsOf(&Company::rfis, "WorkorderID")},
        {"getSubmittals", "Company WorkorderID", &Submittals, rowsOf(&Company::submittals, "WorkorderID")},
        {"getPlansSpecs_v2", "Company WorkorderID", &PlansSpecsv2, rowsOf(&Company::plans, "WorkorderID")},
        {"getSchedule", "Company WorkorderID", &Schedule, rowsOf(&Company::schedules, "WorkorderID")},
    };
}

} // namespace demo
