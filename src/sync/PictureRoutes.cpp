/*
 * Defines how each kind of picture is uploaded and how its record learns the outcome. PictureQueue
 * calls the mark functions with the Change in which it removes the queue entries, so that both are
 * committed together.
 */
#include "PictureRoutes.h"

#include "store/PendingQueues.h"

namespace {

void markPunchPictureUploaded(Change &change, const Scope &scope, const Row &entry)
{
    changePunchListImageStatus(change, scope, entry["LocalPunchId"], entry["ImageInstance"], "done", entry["FileName"]);
}

// A picture that was to replace an uploaded one leaves that one in place.
void markPunchPictureLost(Change &change, const Scope &scope, const Row &entry)
{
    // Any instance other than "before" counts as the after side. For "before", the fields are
    // "BeforeImageStatus" and "PunchBeforeImage".
    const QString side = entry["ImageInstance"] == "before" ? "Before" : "After";
    change.updateFirst(files::punchList.in(scope),
                       {{"WorkorderPunchID", entry["LocalPunchId"]}, {side + "ImageStatus", "pending"}},
                       {{side + "ImageStatus", "none"}, {"Punch" + side + "Image", ""}});
}

void markReceiptUploaded(Change &change, const Scope &scope, const Row &entry)
{
    change.updateFirst(files::expenses.in(scope), kinds::expenses.rowKey(entry),
                       {{"AttachmentStatus", "ready"}, {"ExpenseAttachment", entry["FileName"]}});
}

void markReceiptLost(Change &change, const Scope &scope, const Row &entry)
{
    // A receipt that was to replace an uploaded one leaves that one shown.
    Row pending = kinds::expenses.rowKey(entry);
    // With the status in the key, an expense that is no longer pending does not match.
    pending.set("AttachmentStatus", "pending");
    // If the entry replaces "a.jpg", the expense becomes ready with "a.jpg" again; if it replaces
    // nothing, its status becomes "none".
    const QString uploaded = entry["Replaces"];
    change.updateFirst(files::expenses.in(scope), pending,
                       uploaded.isEmpty() ? Row{{"AttachmentStatus", "none"}}
                                          : Row{{"AttachmentStatus", "ready"}, {"ExpenseAttachment", uploaded}});
}

// PictureQueue calls both function pointers without testing them, so a route with nothing to note
// still needs a function.
void markNothing(Change &, const Scope &, const Row &) {}

} // namespace

namespace routes {

const PictureRoute punchPictures{kinds::punchItems, "punchlist", {}, markPunchPictureUploaded, markPunchPictureLost};
const PictureRoute receipts{kinds::expenses, "expenses", {}, markReceiptUploaded, markReceiptLost};
// The values go into the status text in the order of this list.
const PictureRoute reportPictures{
    kinds::photos,
    "progress",
    {"DateCreated", "UserID", "WorkorderID", "FileDescription", "FileSize", "FileExtenssion", "Confidential"},
    markNothing,
    markNothing};

} // namespace routes
