#include "OnlineReport.h"

#include "views/common/ModuleView.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace online {

void addToMadeReport(const CallToken &made, bool today, ModuleView &screen,
                     const std::function<CallToken(const QString &reportId)> &add, const std::function<void()> &fail,
                     const std::function<void(const Reply &)> &answer, const QString &lostText)
{
    QPointer<ModuleView> self(&screen);
    MainContainer &hub = screen.hub();
    const auto shown = [self] { return self && self->isActive(); };
    keepMadeReport(made, &hub, screen.workorder(), today, [=, &hub](const QString &reportId) {
        if (reportId.isEmpty()) {
            if (shown())
                fail();
            return;
        }
        if (shown())
            self->toast(ModuleView::tr("Saving..."), 3000ms);
        add(reportId).then(&hub, [=, &hub](const Reply &reply) {
            if (shown())
                answer(reply);
            else if (reply.failed())
                hub.generalMessage(lostText);
        });
    });
}

} // namespace online
