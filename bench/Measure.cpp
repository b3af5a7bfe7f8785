/*
 * Times work, waits on the event loop and reads a process's memory for the benchmarks, and ends
 * the run as soon as a requirement fails.
 */
#include "Measure.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

double median(QList<double> values)
{
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values; the list must not be empty.
    return values[values.size() / 2];
}

} // namespace

Comparison sideBySide(int rounds, const Measurement &ours, const Measurement &baseline)
{
    QList<double> ourValues;
    QList<double> baselineValues;
    // Round 0 is the warm-up that mid(1) drops, so 11 rounds call each side 12 times.
    for (int round = 0; round <= rounds; ++round) {
        ourValues.append(ours());
        baselineValues.append(baseline());
    }
    return {median(ourValues.mid(1)), median(baselineValues.mid(1))};
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void runUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer patience(120s);
    QTimer wakeUp;
    // WaitForMoreEvents blocks while nothing happens. The timer wakes it each second, so that the
    // deadline is looked at even then.
    wakeUp.start(1s);
    while (!condition()) {
        require(!patience.hasExpired(), "the work comes to an end");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents alone does not carry out deleteLater when no event loop is running, and
        // the objects would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double residentMegabytes(qint64 process)
{
    QFile status(QString("/proc/%1/status").arg(process));
    require(status.open(QIODevice::ReadOnly), "the process's status can be read");
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

void require(bool condition, const char *what)
{
    if (!condition)
        qFatal("The benchmark requires that %s", what);
}
