#pragma once

#include "services/CallToken.h"
#include "store/PendingQueues.h"

class ServTarnwell;

enum class OnFault {
    RetryAtOnce,
    Hold,           // Until the guard lets the entry be taken again.
    HoldIdle,       // Likewise, with the busy mark hidden.
    HoldAndRefresh, // Likewise, and the screen loads its data again.
};

// One record on its way to the back office.
struct RecordSend
{
    CallToken call;
    OnFault onFault = OnFault::RetryAtOnce;
    bool answersWithId = true; // Otherwise any reply counts as success.
};

// How the records of one kind are sent.
struct RecordRoute
{
    const RecordKind &kind;
    RecordSend (*send)(ServTarnwell &service, const Scope &scope, const Row &row, const QString &changedFields);
    Renamer *rename;
    const char *toast;
};

namespace routes {
extern const RecordRoute punchItems, expenses, photos, weather, census, observations;
}
