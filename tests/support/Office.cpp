/*
 * Sets up the demo back office for a test and brings an application to rest against it. Rest means
 * that no call is outstanding beyond the held ones, the picture saver is idle, and no short timer
 * is left on the test clock. Event rounds take real time, while timers run by moving the test
 * clock.
 */
#include "Office.h"

#include "context/Context.h"
#include "valueObjects/Dates.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

// The clock lives in the first base class, so it exists before BackOffice receives the function
// that reads it.
Office::Office()
    : BackOffice([&clock = clock] { return clock.now(); })
{
    if (!listen())
        qFatal("The demo back office cannot listen: %s", qPrintable(errorString()));
}

Addresses Office::addresses() const
{
    return {.GeneralURL = address().toString(),
            .GeneralAttachmentURL = attachmentDomain(),
            .GeneralURLacctrx = accountingAddress().toString(),
            .strURLMonitor = address().toString(),
            .webMap = "https://map.example/",
            .androidStore = "https://store.example/android",
            .iosStore = "https://store.example/ios"};
}

QString Office::day(int daysFromToday) const
{
    return toWireDate(clock.today().addDays(daysFromToday));
}

QStringList Office::lastCall(const QString &operation) const
{
    const QList<demo::Call> made = calls(operation);
    return made.isEmpty() ? QStringList() : made.last().arguments;
}

void Office::settle(Context &context)
{
    ::settle(context, clock, [this] { return waitingCallers(); });
}

void settle(Context &context, TestClock &clock, const std::function<int()> &heldCalls)
{
    // An event may post the next, so rest counts only after a few rounds of it.
    constexpr int roundsOfRest = 6;
    const QDeadlineTimer patience(60s);
    QTimer wakeUp;
    // Waiting for events could block for good when none come. This timer ends the wait, so that
    // the deadline is checked.
    wakeUp.start(5ms);

    do {
        for (int rested = 0; rested < roundsOfRest;) {
            if (patience.hasExpired())
                QFAIL("The application does not come to rest");
            // With two calls held, a third outstanding one means busy, and two alone mean rest.
            const bool busy = context.http.outstanding() > heldCalls() || !context.sync.saver.isIdle();
            QCoreApplication::processEvents(busy ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
            // processEvents() leaves deleteLater() objects alone when called like this, so they
            // are removed here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            rested = busy ? 0 : rested + 1;
        }
    } while (clock.runNextShortTimer(600ms));
}
