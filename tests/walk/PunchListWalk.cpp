/*
 * Drives one simulated device through the punch list and has at() check each screen or panel on
 * the way. It starts with the filters, fills in and saves a new item, views and edits items of
 * several stages, and ends with missing pictures, empty lists, failed fetches and no network. The
 * steps share one device and one office, so a tap relies on the screen, stored files and office
 * data that the earlier steps left behind, and a step moved or dropped can break those far below
 * it.
 */
#include "Walk.h"

#include "views/common/Formats.h"

void walkPunchList(Walk &walk)
{
    Device &device = walk.start();
    device.openWorkorder();
    device.tap("imgPunchList");
    walk.at("PunchList");
    device.tap("lblFilter");
    walk.at("PunchList", "Filter");
    device.tap("Responsible");
    walk.at("PunchList", "Responsiblefilter");
    device.tap("cancel");
    device.tap("lblFilter");
    device.tap("Location");
    walk.at("PunchList", "Locationfilter");
    device.tap("Level 1");
    walk.at("PunchList", "byLocation");
    device.tap("lblFilter");
    device.tap("Workflow");

    device.tap("grppunchlist");
    walk.at("AddPunchList");
    device.tap("Location");
    walk.at("AddPunchList", "location");
    device.tap("Level 2");
    device.tap("Responsible");
    walk.at("AddPunchList", "responsible");
    device.tap("Keystone Tile");
    device.tap("Description");
    device.type("txtDescription", "Cracked tile by the lift");
    walk.at("AddPunchList", "updateDescription");
    device.tap("btncontinue");
    device.tap("Required Date");
    walk.at("AddPunchList", "requiredDate");
    device.tap("select");
    device.tap("btnUpload");
    walk.at("AddPunchList", "beforeAttach");
    device.tap("btnCamera");
    walk.at("AddPunchList", "filled");
    device.tap("btnSavePunchList");

    device.tap("Just Created");
    device.tapNear("Cracked tile by the lift", "chckPunchID");
    walk.at("PunchListReview");
    device.tap("Cracked tile by the lift");
    device.reveal("btnUploadPending");
    walk.at("PunchListDetails", "pending");
    device.back();
    device.back();

    device.tap("Completed");
    device.tap("btnView");
    walk.at("PunchListDetails");
    device.back();
    device.back();
    // The text is read from the office's own item 5011, not written out here, and cut to 50 by the
    // views' helper. The tapNear calls below find that item's row by it, so it has to equal what
    // the list shows.
    const QString withPictures =
        cut(demo::lookUp(walk.office.company().punchItems, {{"WorkorderPunchID", "5011"}})["PunchDescription"], 50);
    device.tap("Approved");
    device.tapNear(withPictures, "btnView");
    device.reveal("afterPicture");
    walk.at("PunchListDetails", "uploaded");
    device.tapNear("afterPicture", "picture");
    walk.at("PunchListDetails", "photozoom");
    device.tap("lblClose");
    device.tap("EditPunch");
    walk.at("EditPunchList");
    device.tap("Approved By");
    walk.at("EditPunchList", "approvedBy");
    device.tap("cancel");
    device.tap("btnCancel");
    device.back();

    device.tap("Pending");
    device.tap("btnEdit");
    walk.at("EditPunchList", "pending");
    device.tap("Completed Date");
    walk.at("EditPunchList", "completedDate");
    device.tap("cancel");
    device.tap("Attachment (After)");
    walk.at("EditPunchList", "afterAttach");
    device.tap("cancel");
    device.tap("Remarks");
    walk.at("EditPunchList", "updateRemarks");
    device.tap("cancel");
    device.tap("btnCancel");
    device.back();

    // What an item shows of a picture that cannot be fetched now.
    device.tap("Approved");
    device.goOffline();
    device.tapNear(withPictures, "btnView");
    device.reveal("afterPicture");
    walk.at("PunchListDetails", "offline");
    device.goOnline();
    device.back();
    // The fault lasts until behave() below, however often the picture is asked for. A fault set
    // without a count is spent on one call, and a second request could then bring the picture
    // after all.
    walk.office.misbehave("attachment", Mishap::Http500, Office::always);
    device.tapNear(withPictures, "btnView");
    device.reveal("afterPicture");
    walk.at("PunchListDetails", "pictureFailed");
    walk.office.behave();
    device.back();
    device.back();

    // Empty lists: a stage without items, and a pick list without rows.
    for (const char *id : {"5011", "5012"})
        demo::find(walk.office.company().punchItems, {{"WorkorderPunchID", id}})->insert("PunchApprovedDate", "");
    // Both copies have to go: the office's, so that a new fetch brings no rows, and the device's,
    // whose stored parties could still fill the pick list.
    walk.office.company().responsibles.clear();
    QFile::remove(device.context().store.absolutePath(files::punchListResponsible.in(device.scope())));
    device.refresh();
    device.tap("Approved");
    // The loop above took the approval date from 5011 and 5012, and the refresh brought that to
    // the device, which leaves this stage without items.
    walk.at("PunchListReview", "empty");
    device.back();
    device.tap("grppunchlist");
    device.tap("Responsible");
    walk.at("AddPunchList", "noResponsibles");
    device.tap("cancel");
    device.back();

    // A party list that could not be fetched, with none on the device.
    QFile::remove(device.context().store.absolutePath(files::punchListResponsible.in(device.scope())));
    walk.office.misbehave("GetResponsibles", Mishap::SoapFault);
    device.tap("grppunchlist");
    walk.at("AddPunchList", "failed");
    device.back();

    walk.office.misbehave("GetLocations", Mishap::Http500);
    // With the work order's folder gone there are no stored lists to show in place of those that
    // the refresh fails to get.
    QVERIFY(device.context().store.deleteFolder(device.scope().workorderFolder()));
    device.refresh();
    walk.at("PunchList", "failed");

    // Builds on the deleted folder and the failed refresh: reopened offline, the screen has
    // neither a network nor a stored list.
    device.goOffline();
    device.back();
    device.tap("imgPunchList");
    walk.at("PunchList", "nonetwork");
}
