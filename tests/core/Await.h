/*
 * Lets a test wait in line for an asynchronous reply, running the event loop for up to thirty
 * seconds.
 */
#pragma once

#include "services/CallToken.h"

#include <QTest>

inline Reply await(const CallToken &call)
{
    QObject receiver;
    std::optional<Reply> ended;
    call.then(&receiver, [&](const Reply &reply) { ended = reply; });
    if (!QTest::qWaitFor([&] { return ended.has_value(); }, 30000))
        qFatal("A call has not ended");
    return *ended;
}
