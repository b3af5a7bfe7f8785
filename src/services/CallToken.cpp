#include "CallToken.h"

#include <cmath>

bool Reply::isAboveZero() const
{
    const double number = text.toDouble();
    return !failed() && std::isfinite(number) && number >= 1;
}

const CallToken &CallToken::then(QObject *receiver, Responder responder) const
{
    m_responders->append({receiver, std::move(responder)});
    return *this;
}

void CallToken::finish(const Reply &reply) const
{
    const Responders responders = std::exchange(*m_responders, {});
    for (const auto &[receiver, responder] : responders) {
        if (receiver)
            responder(reply);
    }
}
