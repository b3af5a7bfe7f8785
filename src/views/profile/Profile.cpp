#include "Profile.h"

#include "services/Links.h"

void Profile::open()
{
    hub().header()->headerWoGeneral();
    hub().refresh()->showSync();
    introduce(Screen::Profile, tr("Profile"), Screen::MenuWorkorder);

    // A reply without a list leaves the stored profile.
    const Download profile{.file = files::woprofile.in(scope()),
                           .request =
                               [scope = scope()](ServTarnwell &service) {
                                   return service.GetProfileWo(scope.companyLogin, scope.workorderId);
                               },
                           .onlyLists = true};
    // Offline, the profile on the device is shown; without one, empty texts would read as a profile without values.
    loadOrFail(
        profile, data().zyncData, [this](const LoadedList &list) { showView(list.rows); }, OfflineWithout::Failing);
}

void Profile::showView(const Rows &rows)
{
    hub().refresh()->endRefresh();
    m_record = rows.value(0);
    // The map looks for the address of the record shown, and for nothing without one.
    m_addressParts = {m_record["LocationAddress"], m_record["LocationCitynme"], m_record["LocationState"],
                      m_record["LocationZipcde"]};
    setState("Profile");
    emit changed();
}

QVariantMap Profile::texts() const
{
    if (m_record.isEmpty())
        return {};
    const Row &row = m_record;
    return {{"customer", row["EntityName"]},
            {"facility", row["CustomerFacility"]},
            {"region", '(' + row["RegionLegalName"] + ')'},
            {"contact", row["CustomerName"]},
            {"manager", row["PMName"]},
            {"location", row["WorkLocation"]},
            {"address", row["LocationAddress"] + ',' + row["LocationCitynme"] + ", " + row["LocationState"] + ' '
                            + row["LocationZipcde"]}};
}

void Profile::openLocation()
{
    if (!isOnline())
        return toast(tr("It seems that you do not have internet access, Please try again later."));
    openLink(links::mapSearch(user(), m_addressParts));
}
