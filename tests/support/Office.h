#pragma once

#include "TestClock.h"
#include "backoffice/BackOffice.h"
#include "session/Addresses.h"

struct Context;

using demo::Mishap;
using namespace std::chrono_literals;

namespace detail {
struct ClockOwner
{
    TestClock clock;
};
} // namespace detail

// The demo back office, listening, with the clock that it shares with the devices of a test.
class Office : public detail::ClockOwner, public demo::BackOffice
{
public:
    Office();

    Addresses addresses() const;
    // A day as the service writes it.
    QString day(int daysFromToday = 0) const;
    // The arguments of the operation's latest call.
    QStringList lastCall(const QString &operation) const;

    // Returns when nothing more will happen by itself: every call that is not held has been answered, pictures are
    // scaled, and the short timers of touch feedback have run. Toasts stay.
    void settle(Context &context);
};

// The same for an application whose back office is elsewhere; `heldCalls` counts its calls that are not answered
// until somebody releases them.
void settle(
    Context &context, TestClock &clock, const std::function<int()> &heldCalls = [] { return 0; });
