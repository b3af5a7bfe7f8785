#include "RecordQueue.h"

#include "platform/Clock.h"
#include "session/Session.h"
#include "store/PendingQueues.h"
#include "store/TWUtils.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcRecords, "tarnwell.sync.records")

namespace {
constexpr int guardMinutes = 5;
}

RecordQueue::RecordQueue(const RecordRoute &route, SyncEnvironment &environment)
    : m_route(route)
    , m_environment(environment)
{
    connect(&environment.store, &LocalXMLOperations::folderDeleted, this, &RecordQueue::forgetFolder);
}

void RecordQueue::run(const Scope &scope)
{
    if (!m_environment.maySend(scope) || !queueOf(scope).isValid())
        return;
    m_folderless.removeIf([this](const FlightPointer &flight) { return !holdsTheKind(flight); });

    // Sending an accepted record again would double it.
    if (const FlightPointer accepted = m_flights.value(queueOf(scope));
        accepted && accepted->acceptedId && !finish(accepted))
        return;

    Row entry;
    Row record;
    if (!dropOrphans(scope, entry, record))
        return;

    FlightPointer flight = m_flights.value(queueOf(scope));
    if (flight && flight->entry != entry) {
        // Its record has gone, and the entry with it.
        m_flights.remove(queueOf(scope));
        flight.reset();
    }
    if (entry.isEmpty())
        return emit drained(scope);
    if (flight && isInFlight(flight))
        return;
    if (isInFlightElsewhere(scope)) {
        if (!m_refused.contains(scope))
            m_refused.append(scope);
        return;
    }

    if (!flight)
        flight = m_flights[queueOf(scope)] = std::make_shared<Flight>(Flight{scope, entry});
    send(flight, record);
}

bool RecordQueue::holdsEntries(const Scope &scope) const
{
    return hasEntries(m_environment.store, queueOf(scope));
}

bool RecordQueue::isOnItsWay(const Scope &scope, const QString &id) const
{
    const FlightPointer flight = m_flights.value(queueOf(scope));
    return flight && flight->entry[m_route.kind.entryId] == id && (flight->callsOut > 0 || flight->acceptedId);
}

bool RecordQueue::isWorking() const
{
    return isCallOut(Scope::of(m_environment.session));
}

void RecordQueue::reset()
{
    m_refused.clear();
    m_flights.removeIf([this](const auto &flight) {
        return flight.value()->callsOut == 0 && !flight.value()->acceptedId && !isInFlight(flight.value());
    });
}

// A folder's entry that is still in flight goes on holding the kind without it, until its reply or its guard.
void RecordQueue::forgetFolder(const StorePath &folder)
{
    if (const FlightPointer flight = m_flights.take(folder / m_route.kind.queue.name); flight && holdsTheKind(flight))
        m_folderless.append(flight);
}

// An entry that was taken is not taken again for some minutes: the back office may still be working on it.
bool RecordQueue::isHeld(const Flight &flight) const
{
    // A clock that was set back must not hold the queue until it has caught up.
    return flight.start.isValid()
           && std::abs(TWUtils::elapsedMinutes(flight.start, m_environment.clock.now())) <= guardMinutes;
}

bool RecordQueue::isCallOut(const Scope &user) const
{
    return anyFlight([&](const FlightPointer &flight) {
        return flight->scope.sameUser(user) && flight->callsOut > 0 && isHeld(*flight);
    });
}

// A kind has one entry in flight for the whole device, whichever user and work order it came from: the one sent last,
// until its guard has passed, and any whose call is still out. An entry that another has followed since, and whose
// call has ended, is in flight no more, whatever its clock says.
bool RecordQueue::isInFlight(const FlightPointer &flight) const
{
    return isHeld(*flight) && (flight == m_latest.lock() || flight->callsOut > 0);
}

// A record that the back office has taken waits only for the disk.
bool RecordQueue::holdsTheKind(const FlightPointer &flight) const
{
    return !flight->acceptedId && isInFlight(flight);
}

// Until that entry's reply has come or its guard has passed, no other folder's queue sends, whoever has signed in
// since and whether or not the entry's folder is still there.
bool RecordQueue::isInFlightElsewhere(const Scope &scope) const
{
    const FlightPointer own = m_flights.value(queueOf(scope));
    return anyFlight([&](const FlightPointer &flight) { return flight != own && holdsTheKind(flight); });
}

// Finds the first entry that still has its record, and drops those before it. False when the files let us down.
bool RecordQueue::dropOrphans(const Scope &scope, Row &entry, Row &record)
{
    Change change(m_environment.store);
    restoreLostAdds(change, scope);
    for (const Row &candidate : change.rows(queueOf(scope))) {
        record = findRow(change.rows(m_route.kind.data.in(scope)), m_route.kind.rowKey(candidate));
        if (!record.isEmpty() && !candidate[m_route.kind.entryId].isEmpty()) {
            entry = candidate;
            break;
        }
        qCInfo(lcRecords) << "An entry of" << m_route.kind.queue.name << "names no record";
        change.removeFirst(queueOf(scope), candidate);
    }
    return m_environment.succeeded(change.commit());
}

// A damaged queue may have lost entries. A row that still has its local id shows that it needs one.
void RecordQueue::restoreLostAdds(Change &change, const Scope &scope) const
{
    const RecordKind &kind = m_route.kind;
    const Rows entries = change.rows(queueOf(scope));
    if (!m_environment.store.wasSetAside(queueOf(scope)))
        return;
    for (const Row &row : change.rows(kind.data.in(scope))) {
        if (const QString id = row[kind.rowId]; isLocalId(id) && !containsRow(entries, {{kind.entryId, id}}))
            change.append(queueOf(scope), {{kind.entryId, id}, {"EventType", "added"}});
    }
}

void RecordQueue::send(const FlightPointer &flight, const Row &record)
{
    flight->start = m_environment.clock.now();
    m_latest = flight;
    ++flight->callsOut;
    emit m_environment.busy(true);

    const QString changedFields = flight->entry["EventType"] == "edited" ? flight->entry["ChangedFields"] : QString();
    const RecordSend send = m_route.send(m_environment.service, flight->scope, record, changedFields);
    const RecordSend rules{{}, send.onFault, send.answersWithId};
    send.call.then(this, [this, flight, rules](const Reply &reply) {
        --flight->callsOut;
        takeReply(flight, rules, reply);
        runRefused();
        if (!isWorking())
            emit settled();
    });
}

void RecordQueue::takeReply(const FlightPointer &flight, const RecordSend &send, const Reply &reply)
{
    // The entry's folder has gone: the reply writes nothing, and leaves the kind held only where it would have left
    // the entry in flight.
    if (m_folderless.contains(flight)) {
        if (flight->callsOut == 0 && !leavesInFlight(send, reply))
            m_folderless.removeOne(flight);
        return emit m_environment.busy(isWorking());
    }
    // A late reply to an entry that is already done with changes nothing.
    if (m_flights.value(queueOf(flight->scope)) != flight)
        return emit m_environment.busy(isWorking());
    if (flight->acceptedId)
        return;

    if (reply.failed())
        return takeFault(flight, ruleFor(send, reply));
    if (send.answersWithId && !reply.isAboveZero()) {
        qCInfo(lcRecords) << "The back office refused an entry of" << m_route.kind.queue.name;
        // The faults before it were retried at once; after its guard, the entry's retries count anew.
        flight->retries = 0;
        return;
    }

    flight->acceptedId = send.answersWithId ? reply.text.trimmed() : flight->entry[m_route.kind.entryId];
    if (finish(flight))
        run(flight->scope);
}

// A refusal, and a fault that is not retried at once, leave the entry in flight until its guard has passed.
bool RecordQueue::leavesInFlight(const RecordSend &send, const Reply &reply)
{
    if (reply.failed())
        return ruleFor(send, reply) != OnFault::RetryAtOnce;
    return send.answersWithId && !reply.isAboveZero();
}

// A fault that shows that the call never reached the back office is retried at once. After a time-out or a connection
// that broke once the call had gone, the back office may hold the new record and its answer be on its way: sent again
// at once, the record would be there twice, and once more at each retry. It waits for its guard, as after a refusal,
// so that a slow back office gets one copy a guard.
OnFault RecordQueue::ruleFor(const RecordSend &send, const Reply &reply)
{
    if (send.onFault == OnFault::RetryAtOnce && send.answersWithId && reply.outcomeUnknown)
        return OnFault::Hold;
    return send.onFault;
}

void RecordQueue::takeFault(const FlightPointer &flight, OnFault onFault)
{
    if (flight->callsOut > 0)
        return;

    switch (onFault) {
    case OnFault::RetryAtOnce:
        if (flight->retries++ == SyncEnvironment::mostRetries) {
            flight->retries = 0;
            break;
        }
        flight->start = {};
        emit m_environment.busy(false);
        run(flight->scope);
        break;
    case OnFault::Hold:
        // Its next series of faults after its guard is retried as often.
        flight->retries = 0;
        break;
    case OnFault::HoldIdle:
        emit m_environment.busy(false);
        break;
    case OnFault::HoldAndRefresh:
        // The screen shown is another user's now, and has nothing of this entry to load again.
        if (!m_environment.isSignedIn(flight->scope))
            break;
        if (m_environment.session.user.isOnline)
            emit m_environment.refreshWanted();
        else
            emit m_environment.message(tr("Connection Lost..it will update later"), 2s);
        break;
    }
}

bool RecordQueue::finish(const FlightPointer &flight)
{
    Change change(m_environment.store);
    m_route.rename(change, flight->scope, flight->entry[m_route.kind.entryId], *flight->acceptedId);
    change.removeFirst(queueOf(flight->scope), {{m_route.kind.entryId, *flight->acceptedId}});

    const bool noted = m_environment.succeeded(change.commit(), flight->scope);
    emit m_environment.busy(false);
    if (noted) {
        m_flights.remove(queueOf(flight->scope));
        m_environment.tell(flight->scope, m_route.toast, 2s);
    }
    return noted;
}

void RecordQueue::runRefused()
{
    // A run that is refused again puts itself back.
    if (!isWorking()) {
        for (const Scope &scope : std::exchange(m_refused, {}))
            run(scope);
    }
}
