/*
 * Keeps a time that moves only through advance(), which runs the timers in order of their due
 * time.
 */
#include "TestClock.h"

void TestClock::singleShot(std::chrono::milliseconds delay, QObject *receiver, std::function<void()> action)
{
    m_timers.insert({m_elapsed + delay, {delay, receiver, std::move(action)}});
}

void TestClock::advance(std::chrono::milliseconds span)
{
    const std::chrono::milliseconds end = m_elapsed + span;
    while (!m_timers.empty() && m_timers.begin()->first <= end) {
        // Taken out before it runs, since the action may add timers. Within advance(100), one due
        // at 40 that sets another of 30 has that run at 70.
        const auto due = m_timers.extract(m_timers.begin());
        m_elapsed = due.key();
        if (due.mapped().receiver)
            due.mapped().action();
    }
    m_elapsed = end;
}

bool TestClock::runNextShortTimer(std::chrono::milliseconds longestDelay)
{
    const auto next = std::ranges::find_if(
        m_timers, [&](const auto &timer) { return timer.second.receiver && timer.second.delay <= longestDelay; });
    if (next == m_timers.end())
        return false;
    // Longer timers that fall due before this one run on the way.
    advance(next->first - m_elapsed);
    return true;
}
