/*
 * Shows one punch item with its before and after pictures. The item and its stage were taken from
 * workorder() when the screen was made, and texts() formats the fields from that copy. open()
 * reads the queue of waiting pictures once and lets showSide() decide for each side whether to
 * show the uploaded picture, the waiting one or nothing.
 */
#include "PunchListDetails.h"

#include "services/Links.h"
#include "store/PendingQueues.h"

void PunchListDetails::open()
{
    hub().refresh()->hiddenSync();
    introduce(Screen::PunchListDetails, tr("Punch List Item"), Screen::PunchListReview);
    setState("normal");

    const Rows pictureQueue = read(kinds::punchItems.pictureQueue);
    showSide(punch::before, *m_before, pictureQueue);
    showSide(punch::after, *m_after, pictureQueue);
    // The test looks at the queue as a whole, so waiting pictures of another item bring up the
    // offer as well.
    if (hasTabletLayout() && isOnline() && !pictureQueue.isEmpty())
        m_before->setUploadOffered(true);
    hub().bars()->showbottomPunchList();
}

QVariantMap PunchListDetails::texts() const
{
    // The location, the responsible party and the author show as they are stored, also when empty.
    const auto orNone = [](const QString &text) { return text.isEmpty() ? tr("None") : text; };
    // A date field without a text to show reads "None".
    const auto date = [&](const char *field) { return orNone(formats().shortDate(m_item[field])); };
    return {
        {"description", orNone(m_item["PunchDescription"])},
        {"location", m_item["LocationName"]},
        {"responsible", m_item["ResponsibleFull"]},
        {"requiredDate", date("PunchRequiredDate")},
        {"author", m_item["Author"]},
        {"completedDate", date("PunchCompletedDate")},
        {"remarks", orNone(m_item["PunchRemarks"])},
        {"approvedDate", date("PunchApprovedDate")},
        {"approver", orNone(punch::approverName(m_item))},
    };
}

void PunchListDetails::edit()
{
    hub().bars()->hiddebottomPunchList();
    hub().header()->hiddeWoDetailsimple();
    hub().push(Screen::EditPunchList);
}

void PunchListDetails::uploadPending()
{
    hub().uploads()->uploadPunchPictures();
    m_before->setUploadOffered(false);
    m_after->setUploadOffered(false);
}

void PunchListDetails::showSide(const punch::Side &side, AttachedPicture &picture, const Rows &pictureQueue)
{
    const QString status = m_item[side.statusField];
    // The synchronisation may have replaced a local id since the item was copied, so the queue and
    // the waiting file are looked up under the current one.
    const QString id = store().currentId(files::punchList.in(scope()), m_item["WorkorderPunchID"]);
    const bool couldBeSent = isOnline() && !isLocalId(id);
    // The copied status can lag behind the upload. If it says "pending" while the item has a
    // service id, the device is online and the queue has no row for it, the picture is taken as
    // sent and shown from the host.
    const bool uploadedMeanwhile =
        status == "pending" && couldBeSent && !containsRow(pictureQueue, {{"LocalPunchId", id}});

    if (status == "done" || uploadedMeanwhile) {
        // Without an address to load from, the phone layout leaves the side empty; the tablet layout says why.
        const bool hasAddress =
            links::attachment(user(), user().CompanyLogin, "PunchList", m_item[side.fileField]).isValid();
        // This early return is for the phone layout while online; offline, the call below is made
        // even without a valid address.
        if (isOnline() && !hasAddress && !hasTabletLayout())
            return;
        picture.showUploaded("PunchList", m_item[side.fileField]);
    } else if (status == "pending") {
        // The side's instance name, "before" or "after", keeps the two waiting pictures of one
        // item apart.
        const QString fileName = getPendingImageName(store(), scope(), id, side.instance);
        picture.showWaiting(kinds::punchItems.picture(scope(), fileName), couldBeSent);
        // On the phone layout a waiting picture without a source is cleared, rather than left as
        // waiting.
        if (!hasTabletLayout() && picture.source().isEmpty())
            picture.showNothing();
    }
}
