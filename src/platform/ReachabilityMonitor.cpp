#include "ReachabilityMonitor.h"

#include "Clock.h"
#include "HttpClient.h"

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds patience = 5s;
constexpr std::chrono::milliseconds interval = 30s;
} // namespace

ReachabilityMonitor::ReachabilityMonitor(HttpClient &http, Clock &clock, QUrl address)
    : m_http(http)
    , m_clock(clock)
    , m_address(std::move(address))
{
    poll();
}

void ReachabilityMonitor::check(HttpClient &http, const QUrl &address, QObject *receiver,
                                std::function<void(bool)> report)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(int(patience.count()));
    http.get(request, receiver, [report = std::move(report)](const HttpReply &reply) { report(reply.succeeded()); });
}

void ReachabilityMonitor::poll()
{
    check(m_http, m_address, this, [this](bool reachable) {
        m_clock.singleShot(interval, this, [this] { poll(); });
        if (std::exchange(m_reachable, reachable) != reachable)
            emit reported(reachable);
    });
}
