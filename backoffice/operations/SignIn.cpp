/*
 * Signs users in and out and answers what an application asks around that: secret question,
 * password reset, permissions, a preference and the last id. Both sign-in operations run
 * attemptSignIn, which checks company, password and activity in turn and opens a login only when
 * all three pass. Signing out later closes that login by its LoginID. The password operations
 * share requiredUser, which ends in a fault for an unknown name.
 */
#include "backoffice/operations/Operations.h"

#include <algorithm>

namespace demo {
namespace {

// Trims and lowers the name, so " Foreman " finds "foreman"; names in the users table must
// therefore be in lower case. No match gives an empty record.
Record userNamed(const Company &company, const Request &request)
{
    return lookUp(company.users, {{"UserName", request["UserName"].trimmed().toLower()}});
}

// Validate tells the outcomes apart: "off" for an unknown company, "false" for a wrong name or
// password, "none" for an inactive user, "true" for success.
Record attemptSignIn(const Request &request)
{
    Company *company = findCompany(request.companies, request["Company"]);
    if (!company)
        return {{"Validate", "off"}, {"MessageType", "none"}};

    const Record notice{{"MessageType", company->messageType},
                        {"NumberVersion", company->numberVersion},
                        {"CustomeMessage", company->message}};
    const Record user = userNamed(*company, request);
    // The empty test is needed too: an empty record has an empty password, which an empty one in
    // the request would match.
    if (user.isEmpty() || user["Password"] != request["Password"])
        return with(notice, {{"Validate", "false"}});
    if (user["Active"] != "Yes")
        return with(notice, {{"Validate", "none"}});

    const QString loginId = company->newId();
    company->logins.append(with(request.pick("IPAddress UserAgent OS Manufacturer"),
                                {{"LoginID", loginId}, {"UserID", user["UserID"]}, {"Status", "open"}}));
    // The later values win, so the company's notice lies over the user's fields and the new
    // LoginID over both.
    return with(with(user, notice), {{"Validate", "true"}, {"LoginID", loginId}, {"EntityName", company->name}});
}

Reply signIn(const Request &request)
{
    return Table{attemptSignIn(request)};
}

Reply signInAgain(const Request &request)
{
    // "none" is only the starting value; a successful attempt replaces it with the new LoginID.
    return Table{with({{"LoginID", "none"}}, attemptSignIn(request))};
}

Reply signOut(const Request &request)
{
    // The status is not part of the search, so closing a login twice answers "Updated" both times.
    Record *login = find(request.company().logins, request.pick("LoginID"));
    if (!login)
        return notSaved;
    login->insert("Status", "closed");
    return "Updated";
}

Record requiredUser(const Request &request)
{
    const Record user = userNamed(request.company(), request);
    if (user.isEmpty())
        throw Fault{"There is no user '" + request["UserName"] + "'."};
    return user;
}

Reply secretQuestion(const Request &request)
{
    return Table{requiredUser(request)};
}

// There is no e-mail to carry a new password, so the old one stays.
Reply resetPassword(const Request &request)
{
    // requiredUser throws before anything is appended, so an unknown name leaves no entry.
    request.company().passwordResets.append(pick(requiredUser(request), "UserName"));
    return "Updated";
}

Reply permissions(const Request &request)
{
    const Company &company = request.company();
    const QStringList roles = request["RolesID"].split(',');

    Table granted;
    for (const QString &function : request["Functions"].split(',')) {
        // One role with the right is enough, and two such roles still give a single row. Modules
        // has no influence on the result.
        if (std::ranges::any_of(roles, [&](const QString &role) { return company.rights[role].contains(function); }))
            granted.append(Record{{"FunctionName", function}});
    }
    return granted;
}

Reply preferences(const Request &request)
{
    const Record accounting{{"CompanyPreferenceID", "1"},
                            {"PreferenceName", "AccountingSystem"},
                            {"CompanyPreferenceValue", request.company().accountingSystem}};
    // Filtering the single row lets a request for another preference end in an empty table.
    return where({accounting}, request.pick("PreferenceName"));
}

Reply lastId(const Request &request)
{
    // The figure is for the whole company; neither UserID nor ObjectName narrows it.
    return QString::number(request.company().lastId);
}

} // namespace

QList<Operation> signInOperations()
{
    const QString credentials = "UserName Password Company IPAddress UserAgent OS Manufacturer";
    return {
        {"LogintoTarnwell_v2", credentials, &records::NewBDLoginv2, signIn},
        {"GetNewLoginID_v2", credentials, &records::NewLoginIDv2, signInAgain},
        {"UpdateLogin", "Company LoginID", textReply, signOut},
        {"ForgetPassGetQuestion", "Company UserName", &records::SecretQuestionLst, secretQuestion},
        {"UpdatePassword", "Company UserName", textReply, resetPassword},
        {"GetPermissions", "Company Modules RolesID Functions", &records::PermissionsLst, permissions},
        {"GetCompanyPreferences", "Company PreferenceName", &records::PreferenceLst, preferences},
        {"getLastUpdatedSyncObjectId", "Company UserID ObjectName", textReply, lastId},
    };
}

} // namespace demo
