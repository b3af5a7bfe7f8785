#pragma once

#include "RecordRoutes.h"
#include "SyncEnvironment.h"

#include <QDateTime>

#include <memory>

// Drains the queues of one kind of record, one entry at a time and oldest first. There is a queue in each work order's
// folder, and one entry in flight for them all, of every user: a run that finds another folder's entry awaited sends
// nothing, and follows when that entry is done with, or at a run after its guard.
class RecordQueue : public QObject
{
    Q_OBJECT

public:
    RecordQueue(const RecordRoute &route, SyncEnvironment &environment);

    void run(const Scope &scope);
    bool holdsEntries(const Scope &scope) const;
    // Whether the record has been sent and the back office may take it as it was then, whatever changes after.
    bool isOnItsWay(const Scope &scope, const QString &id) const;
    // Whether a call is out. False once the queue has drained or stalled.
    bool isWorking() const;
    // For a new sign-in. Calls that are out still end in their own user's folder, and an entry in flight still holds
    // the kind.
    void reset();

signals:
    // A run has found nothing left to send.
    void drained(const Scope &scope);
    // The last call has ended, and no other follows.
    void settled();

private:
    // The first entry of one folder's queue, from being taken until it is dropped.
    struct Flight
    {
        Scope scope;
        Row entry;
        QDateTime start;
        int callsOut = 0;
        int retries = 0;
        std::optional<QString> acceptedId; // The back office has the record, but the device could not yet note that.
    };
    using FlightPointer = std::shared_ptr<Flight>;

    StorePath queueOf(const Scope &scope) const { return m_route.kind.queue.in(scope); }
    bool isHeld(const Flight &flight) const;
    bool isCallOut(const Scope &user) const;
    bool isInFlight(const FlightPointer &flight) const;
    bool holdsTheKind(const FlightPointer &flight) const;
    bool isInFlightElsewhere(const Scope &scope) const;
    bool anyFlight(const auto &test) const
    {
        return std::ranges::any_of(m_flights, test) || std::ranges::any_of(m_folderless, test);
    }
    void forgetFolder(const StorePath &folder);
    bool dropOrphans(const Scope &scope, Row &entry, Row &record);
    void restoreLostAdds(Change &change, const Scope &scope) const;
    void send(const FlightPointer &flight, const Row &record);
    void takeReply(const FlightPointer &flight, const RecordSend &send, const Reply &reply);
    static bool leavesInFlight(const RecordSend &send, const Reply &reply);
    static OnFault ruleFor(const RecordSend &send, const Reply &reply);
    void takeFault(const FlightPointer &flight, OnFault onFault);
    bool finish(const FlightPointer &flight);
    void runRefused();

    const RecordRoute &m_route;
    SyncEnvironment &m_environment;
    QHash<StorePath, FlightPointer> m_flights; // The entry each folder took last, until it is done with.
    std::weak_ptr<Flight> m_latest;            // Of those, the one sent last: the kind's entry in flight.
    QList<FlightPointer> m_folderless;         // In flight when their folder was deleted.
    QList<Scope> m_refused;
};
