#include "backoffice/Company.h"

namespace demo {

QString Company::fullName(const QString &userId) const
{
    const Record user = lookUp(users, {{"UserID", userId}});
    return user["FirstName"] + ' ' + user["LastName"];
}

QString Company::teamId(const QString &workorderId, const QString &userId) const
{
    return lookUp(team, {{"WorkorderID", workorderId}, {"UserID", userId}}).value("TeamID", "0");
}

Record &Company::openReport(const QString &workorderId, const QString &userId, const QString &day)
{
    const Record key{{"WorkorderID", workorderId}, {"UserID", userId}, {"DateSubmitted", day}};
    if (Record *report = find(reports, key))
        return *report;

    return reports.emplaceBack(with(key, {{"DailyReportID", newId()},
                                          {"AuthorID", teamId(workorderId, userId)},
                                          {"Author", fullName(userId)},
                                          {"IssuedBy", userId},
                                          {"WorkorderMod", "00"},
                                          {"DialogStatus", "Draft"},
                                          {"IsConfidential", "No"}}));
}

Record Company::describedPunchItem(Record item) const
{
    const auto party = [&](const QString &entityId) {
        return lookUp(responsibles, {{"WorkorderID", item.value("WorkorderID")}, {"EntityID", entityId}})
            .value("Responsible");
    };
    item.insert(pick(lookUp(locations, pick(item, "WorkorderID WorkorderAreaID")), "WBS LocationName"));

    const QString responsible = party(item.value("EntityID"));
    const QString approver = party(item.value("PunchApprovedBy"));
    const QString approval = (item.value("PunchApprovedDate") + " by " + approver).trimmed();
    return with(item, {{"Author", fullName(item.value("UserID")) + " - " + name},
                       {"Responsible", responsible},
                       {"ResponsibleFull", responsible},
                       {"PunchApproved", approver.isEmpty() ? QString() : approval}});
}

Record Company::describedExpense(Record expense) const
{
    const Record authorization = lookUp(authorizations, pick(expense, "BuyoutID"));
    const QString paidBy = expense.value("ExpensePaidBy");

    expense["Workorder"] =
        authorization.isEmpty() ? QString() : authorization["EA_Reference"] + " - " + authorization["EA_Subject"];
    expense["WorkorderMod"] = "00";
    expense["CreditCardDescription"] =
        paidBy == "Employee" ? QString() : lookUp(creditCards, {{"ID", paidBy}}).value("Description");
    return with(expense, pick(lookUp(accounts, pick(expense, "PayCodeID")), "PayCodeDescription"));
}

Record Company::describedWeather(Record entry) const
{
    entry.insert("WeatherCondition", lookUp(conditions, pick(entry, "WCID")).value("WCName"));
    return entry;
}

Record Company::describedCensusLine(Record line) const
{
    const Record member = lookUp(teamCompanies, pick(line, "WorkorderID TeamID"));
    const Record task = lookUp(tasks, pick(line, "WorkorderID UniqueSchedLineID"));

    line.insert(pick(member, "EntityName TeamMemberType"));
    line["VendorID"] = member["TeamMemberType"] == "Vendor" ? member["Vendor"] : QString();
    line["Milestones"] = task["SchedLineName"];
    line["TO_Mod"] = "00";
    return line;
}

Company *findCompany(Companies &companies, const QString &login)
{
    const auto found = companies.find(login.trimmed().toLower());
    return found == companies.end() ? nullptr : &found->second;
}

} // namespace demo
