#pragma once

#include "SyncEnvironment.h"
#include "valueObjects/Row.h"

// A use of a contact row: a call, a text message, an e-mail or directions to an address. The back office keeps a log
// of them.
struct ContactEvent
{
    QString Company; // The company login as typed.
    QString LoginID;
    QString WoID;
    QString EventType; // "call office", "call fax", "call mobile", "text mobile", "email" or "Address"
    QString UserID;
    QString Recipient;
    QString OfficeNumber; // The number, e-mail address or address text used, whatever the kind.
    QString EventStatus = "started";

    // In the order of the service's arguments, which is also the order of the pending file's fields.
    Row toRow() const;
};

namespace contactEvents {

// Sent at once while online, and neither retried nor queued when that fails. Otherwise appended to the user's pending
// file, which the hub sends when the service is back, unless the event must not wait.
void log(SyncEnvironment &environment, const ContactEvent &event, bool mayWait);

} // namespace contactEvents
