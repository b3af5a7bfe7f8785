#include "CompanyProfile.h"

#include "services/Links.h"

namespace {

QVariant titleOf(const Row &contact)
{
    return contact["Title"].isEmpty() ? QString() : '(' + contact["Title"] + ')';
}

// An empty number still opens the dialler, with nothing to call.
QUrl dialling(const QString &number)
{
    return number.isEmpty() ? QUrl("tel:") : links::telephone(number);
}

} // namespace

CompanyProfile::CompanyProfile(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
    , m_contacts(new RowListModel(
          {{"contactName", [](const Row &contact) { return contact["FirstName"] + ' ' + contact["LastName"]; }},
           {"position", titleOf}},
          this))
{
}

void CompanyProfile::open()
{
    hub().header()->headerCompanyGeneral();
    introduce(Screen::CompanyProfile, tr("Company Profile"), Screen::Favorites);
    // Asked for offline too; without a connection the call fails and the failed cover shows.
    if (isOnline())
        hub().refresh()->showSync();

    // Answers that still come after the device went offline are shown: the calls succeeded.
    const GlobalCompanyDetail &company = session().company;
    awaitShownOrFail(service().GetCompanyProfile(user().CompanyLogin, company.EntityID), [this](const Reply &profile) {
        awaitShownOrFail(service().GetCompanycontacts(user().CompanyLogin, session().company.EntityID),
                         [this, profile = profile.rows](const Reply &contacts) { showView(profile, contacts.rows); });
    });
}

void CompanyProfile::showView(const Rows &profile, const Rows &contacts)
{
    m_contacts->setRows(contacts);
    // What came is shown, also when the device has counted itself offline since: the calls succeeded.
    m_profile = profile.value(0);
    setState("Profile");
    hub().refresh()->endRefresh();
    emit changed();
}

QVariantMap CompanyProfile::texts() const
{
    const Row &row = m_profile;
    if (row.isEmpty())
        return {};
    return {{"phone", row["PhoneNumber"]},
            {"fax", row["FaxNumber"]},
            {"webPage", row["EntityWebPage"]},
            {"address", row["Address"] + ',' + row["City"] + ", " + row["StateOrProvince"] + ' ' + row["ZipCode"]}};
}

void CompanyProfile::callPhone() const
{
    openLink(dialling(m_profile["PhoneNumber"]));
}

void CompanyProfile::callFax() const
{
    openLink(dialling(m_profile["FaxNumber"]));
}

void CompanyProfile::openWebPage() const
{
    openLink(links::webPage(m_profile["EntityWebPage"]));
}

void CompanyProfile::openLocation()
{
    if (!isOnline())
        return toast(tr("It seems that you do not have internet access, Please try again later."));
    const Row &row = m_profile;
    openLink(links::mapSearch(user(), {row["Address"], row["City"], row["StateOrProvince"], row["ZipCode"]}));
}

void CompanyProfile::openContact(int index)
{
    const Row contact = m_contacts->at(index);
    if (contact.isEmpty())
        return;

    GlobalWorkorderDetail &selected = workorder();
    selected.FirstNameSelected = contact["FirstName"];
    selected.LastNameSelected = contact["LastName"];
    selected.PositionEntitySelected = contact["Title"];
    hub().header()->changeHeaderDetails();

    // A contact's telephone is offered as the mobile number; its own mobile field and any office or address are not.
    hub().push(Screen::MembersDetail, {.values = {{"ContactUserID", contact["UserID"]},
                                                  {"FirstName", contact["FirstName"]},
                                                  {"LastName", contact["LastName"]},
                                                  {"EmailAddress", contact["EmailAddress"]},
                                                  {"MobileNumber", contact["PhoneNumber"]},
                                                  {"FaxNumber", contact["FaxNumber"]},
                                                  {"PositionEntity", contact["Title"]},
                                                  {"PageTitle", tr("Company Contact Details")}}});
}
