/*
 * Decides whether work begun for a scope may still be sent or spoken of, by comparing the scope's
 * user with the session's at the moment of the call. Nothing is remembered between calls, so a
 * reply that arrives after a change of user is judged by the new session.
 */
#include "SyncEnvironment.h"

#include "platform/Status.h"
#include "session/Session.h"

using namespace std::chrono_literals;

SyncEnvironment::SyncEnvironment(Session &session, Clock &clock, LocalXMLOperations &store, ServTarnwell &service,
                                 HttpClient &http)
    : session(session)
    , clock(clock)
    , store(store)
    , service(service)
    , http(http)
{
}

bool SyncEnvironment::maySend(const Scope &scope) const
{
    return session.user.isOnline && isSignedIn(scope);
}

bool SyncEnvironment::isSignedIn(const Scope &scope) const
{
    return scope.sameUser(Scope::of(session));
}

bool SyncEnvironment::succeeded(const Status &status)
{
    if (!status)
        emit unsaved(tr("Could not save on this device: %1").arg(status.reason()), 5s);
    return bool(status);
}

// For another user's scope the result is still returned, so the caller learns of the failure
// though no signal is emitted.
bool SyncEnvironment::succeeded(const Status &status, const Scope &whose)
{
    return isSignedIn(whose) ? succeeded(status) : bool(status);
}

void SyncEnvironment::tell(const Scope &whose, const QString &text, std::chrono::milliseconds duration)
{
    if (isSignedIn(whose))
        emit message(text, duration);
}
