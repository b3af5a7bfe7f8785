#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <map>

// A clock that moves only when the test moves it. It starts on Wednesday 10 March 2027, at 9:30.
class TestClock final : public Clock
{
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    void singleShot(std::chrono::milliseconds delay, QObject *receiver, std::function<void()> action) override;

    // Runs the timers that fall due on the way.
    void advance(std::chrono::milliseconds span);
    // Moves the time of day, and leaves the timers as far off as they were.
    void jump(std::chrono::milliseconds span) { m_start = m_start.addMSecs(span.count()); }
    // Moves on to the next timer that was set for no longer than the delay. False when there is none.
    bool runNextShortTimer(std::chrono::milliseconds longestDelay);

private:
    struct Timer
    {
        std::chrono::milliseconds delay;
        QPointer<QObject> receiver;
        std::function<void()> action;
    };

    QDateTime m_start{QDate(2027, 3, 10), QTime(9, 30)};
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, Timer> m_timers;
};
