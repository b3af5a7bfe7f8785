#include "ContactEvents.h"

#include "services/ServTarnwell.h"
#include "session/Session.h"
#include "store/Catalogue.h"
#include "store/Change.h"

Row ContactEvent::toRow() const
{
    return {{"Company", Company},           {"LoginID", LoginID},        {"WoID", WoID},
            {"EventType", EventType},       {"UserID", UserID},          {"Recipient", Recipient},
            {"OfficeNumber", OfficeNumber}, {"EventStatus", EventStatus}};
}

namespace contactEvents {

void log(SyncEnvironment &environment, const ContactEvent &event, bool mayWait)
{
    if (environment.session.user.isOnline) {
        // The reply tells nothing, and a lost event is not worth a second call.
        environment.service.InsertMobileEvents(event.Company, event.LoginID, event.WoID, event.EventType, event.UserID,
                                               event.Recipient, event.OfficeNumber, event.EventStatus);
        return;
    }
    if (!mayWait)
        return;
    Change change(environment.store);
    change.append(files::contactEventsSync.in(Scope::of(environment.session)), event.toRow());
    environment.succeeded(change.commit());
}

} // namespace contactEvents
