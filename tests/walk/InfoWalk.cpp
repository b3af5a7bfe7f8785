/*
 * Visits the screens that mostly show information: the company and its people, the work order's
 * profile and team, and its submittals, RFIs, plans and schedule. Between stops it changes the
 * back office's data or the connection, so that the same screens also appear empty, cut off or
 * failed. Each change has to come before the step that loads the data.
 */
#include "Walk.h"

void walkInfo(Walk &walk)
{
    // Done before the device starts, so that it never receives an address for him. His page is the
    // "unreachable" stop below.
    demo::find(walk.office.company().team, {{"FirstName", "Walt"}})->insert("EmailAddress", "");
    Device &device = walk.start();
    device.tap("Summit Electric");
    walk.at("CompanyProfile");
    device.tap("Owen Tran");
    walk.at("MembersDetail", "contact");
    device.back();
    walk.office.company().contacts.clear();
    // The screen still holds the contacts it loaded before, so they have to be fetched again.
    device.refresh();
    walk.at("CompanyProfile", "noContacts");
    device.back();
    // The profile came before the device counted itself offline, the contacts after.
    walk.office.misbehave("GetCompanycontacts", Mishap::Hold);
    device.tap("Summit Electric");
    device.context().session.setOnline(false);
    device.settle();
    // The held answer arrives only now, with the session already offline.
    walk.office.release("GetCompanycontacts");
    device.settle();
    walk.at("CompanyProfile", "cameOffline");
    device.goOnline();
    device.back();

    device.openWorkorder();
    device.tap("imgProfile");
    walk.at("Profile");
    device.back();

    device.tap("imgContacts");
    walk.at("TeamMembers");
    device.tap("btnSP");
    device.tap("btnCustomer");
    device.tap("btnVendor");
    walk.at("TeamMembers", "open");
    device.tap("Helen Marsh");
    walk.at("MembersDetail");
    device.back();
    device.tap("btnOther");
    device.tap("Walt Jennings");
    walk.at("MembersDetail", "unreachable");
    device.back();
    device.back();

    device.tap("imgSubmittals");
    walk.at("Submittals");
    device.back();
    device.tap("imgRFI");
    walk.at("RFI");
    device.back();
    device.tap("imgPlansSpecs");
    walk.at("PlansSpecs");
    device.back();
    device.tap("imgSchedule");
    walk.at("Schedule");
    device.back();

    device.goOffline();
    // Another work order than before, since the pages of the first were opened while online.
    device.openWorkorder("2400152");
    device.tap("imgContacts");
    walk.at("TeamMembers", "nonetwork");
    device.back();
    // Neither is on the device.
    device.tap("imgSchedule");
    walk.at("Schedule", "failed");
    device.back();
    device.tap("imgProfile");
    walk.at("Profile", "failed");
}
