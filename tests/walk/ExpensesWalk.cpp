/*
 * Walks through the list of expenses and the form for one, and calls walk.at() at each stop with
 * the screen and, where there are several, the state it is in. The steps form one chain: each tap
 * relies on the screen, the filter and the data that the steps before it left behind. It covers a
 * new expense, existing ones and a receipt still waiting to be sent, then starts again as a user
 * with another language.
 */
#include "Walk.h"

#include "support/SamplePictures.h"

namespace {

// The receipt's controls are named after the layout in use.
QString receiptButton(Device &device)
{
    // The first name in sight wins. With none in sight the plain name is returned, and the
    // caller's tap has to cope with it.
    for (const char *name : {"btnUpload", "btnUploadiOSAux", "btnUploadiOS"}) {
        if (device.sees(name))
            return name;
    }
    return "btnUpload";
}

QString thumbnail(Device &device)
{
    return device.sees("thumbimage") ? "thumbimage" : "thumbimageiOS";
}

} // namespace

void walkExpenses(Walk &walk)
{
    Device &device = walk.start();
    device.choose("menuExpenses");
    device.tapNear("Saw blades and chalk", "chkCommit");
    walk.at("Expenses");
    device.tap("lblFilter");
    walk.at("Expenses", "Filter");
    device.tap("Approved");
    walk.at("Expenses", "Approved");

    device.tap("grpexpenses");
    walk.at("AddEditExpenses");
    device.tap("lblEA");
    walk.at("AddEditExpenses", "selectEA");
    device.tap("2400117-E02 - Equipment rental");
    device.tap("lblDescription");
    device.type("txtDescription", "Generator hire for the night pour");
    walk.at("AddEditExpenses", "updateDescription");
    device.tap("btncontinue");
    device.tap("lblDate");
    walk.at("AddEditExpenses", "Date");
    device.tap("select");
    device.type("txtAmount", "310.00");
    device.tap("lblPaid");
    walk.at("AddEditExpenses", "selectPaidby");
    device.tap("Company Card 4417");
    device.tap(receiptButton(device));
    walk.at("AddEditExpenses", "Attachment");
    // Has to be set before the gallery is opened. It stays in place for the receipt that is added
    // to "Floor protection" further down.
    device.hardware.media.picture = samplePicture({1200, 1600});
    device.tap("btnGallery");
    walk.at("AddEditExpenses", "filled");
    // After the switch the same label opens the list of accounts instead.
    device.tap("switchKind");
    device.tap("lblEA");
    walk.at("AddEditExpenses", "selectAccount");
    device.tap("cancel");
    // The new expense is dropped, so it does not turn up in the lists below.
    device.tap("btnCancel");

    device.tap("Scissor lift, one week");
    // The thumbnail can lie below the visible part of the form, so it is scrolled into view before
    // the stop.
    device.reveal(thumbnail(device));
    walk.at("AddEditExpenses", "noedit");
    device.tap(thumbnail(device));
    walk.at("AddEditExpenses", "photozoom");
    device.tap("lblClose");
    device.tap("lblEA");
    walk.at("AddEditExpenses", "selectEAnoedit");
    device.tap("cancel");
    device.tap("lblDescription");
    walk.at("AddEditExpenses", "updateDescriptionnoedit");
    device.tap("cancel");
    device.tap("lblPaid");
    walk.at("AddEditExpenses", "selectnoPaidby");
    device.tap("Employee");
    device.tap("btnCancel");

    device.tap("lblFilter");
    device.tap("Approved");
    device.tap("Crew lunch after the slab pour");
    device.tap("lblEA");
    walk.at("AddEditExpenses", "selectAccountnoedit");
    device.tap("cancel");
    device.tap("btnCancel");

    device.tap("Floor protection");
    device.tap(receiptButton(device));
    device.tap("btnGallery");
    // Saving leads back to the list while the receipt is still pending; opening the expense again
    // shows the same state in the form.
    device.tap("btnSaveEA");
    walk.at("Expenses", "pendingReceipts");
    device.tap("Floor protection");
    device.reveal("btnUploadPending");
    walk.at("AddEditExpenses", "pending");
    device.tap("btnCancel");

    // The steps from here on use the device that this call returns, not the earlier one.
    Device &spanish = walk.start({.user = "luis"});
    spanish.choose("menuExpenses");
    walk.at("Expenses", "es-pe");
    spanish.tap("lblFilter");
    spanish.tap("Paid");
    walk.at("Expenses", "es-pe-Paid");
}
