/*
 * Implements the clock with the system's local time and Qt's timers.
 */
#include "Clock.h"

#include <QTimer>

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::singleShot(std::chrono::milliseconds delay, QObject *receiver, std::function<void()> action)
{
    // Qt drops the action if the receiver is destroyed first.
    QTimer::singleShot(delay, receiver, std::move(action));
}
