#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

// The local time, and one-shot timers that run on it.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Runs the action after the delay, unless the receiver is gone by then.
    virtual void singleShot(std::chrono::milliseconds delay, QObject *receiver, std::function<void()> action) = 0;

    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    void singleShot(std::chrono::milliseconds delay, QObject *receiver, std::function<void()> action) override;
};
