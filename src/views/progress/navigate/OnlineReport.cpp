#include "OnlineReport.h"

#include "views/common/ModuleView.h"

using namespace std::chrono_literals;

namespace online {

WriteEnd::WriteEnd(ModuleView &screen, QString unsaved)
    : m_screen(&screen)
    , m_hub(screen.hub())
    , m_unsaved(std::move(unsaved))
{
}

bool WriteEnd::shown() const
{
    return m_screen && m_screen->isActive();
}

bool WriteEnd::heard(bool failed, const QString &detail) const
{
    if (shown())
        return true;
    if (failed)
        m_hub.generalMessage(detail.isEmpty() ? m_unsaved : m_unsaved.arg(detail));
    return false;
}

void WriteEnd::await(const CallToken &call, std::function<void(const Reply &)> answer) const
{
    // The hub hears the reply, so that a failure is told also once the screen has gone.
    call.then(&m_hub, [end = *this, answer = std::move(answer)](const Reply &reply) {
        if (end.heard(reply.failed()))
            answer(reply);
    });
}

void keepMadeReport(const CallToken &call, MainContainer &hub, GlobalWorkorderDetail &workorder, bool today,
                    std::function<void(const QString &reportId, bool answerLost)> made, const QString &workorderId)
{
    call.then(&hub, [&workorder, today, workorderId = workorderId.isEmpty() ? workorder.WorkorderID : workorderId,
                     day = workorder.DateSubmittedSelectedFull, made = std::move(made)](const Reply &reply) {
        // Anything but an id would name no report, and a second try would make another.
        const QString reportId = reply.isAboveZero() ? reply.text.trimmed() : QString();
        if (!reportId.isEmpty() && workorder.WorkorderID == workorderId) {
            if (today)
                workorder.DailyProgressID = reportId;
            else if (workorder.DateSubmittedSelectedFull == day)
                workorder.DailyReportIDSelected = reportId;
        }
        made(reportId, reply.outcomeUnknown);
    });
}

void addToMadeReport(const CallToken &made, bool today, const WriteEnd &end,
                     const std::function<CallToken(const QString &reportId)> &add,
                     const std::function<void(bool answerLost)> &fail, const std::function<void(const Reply &)> &answer)
{
    MainContainer &hub = end.hub();
    keepMadeReport(made, hub, hub.workorder(), today, [=](const QString &reportId, bool answerLost) {
        if (reportId.isEmpty()) {
            if (end.heard(true))
                fail(answerLost);
            return;
        }
        if (ModuleView *screen = end.screen())
            screen->toast(ModuleView::tr("Saving..."), 3000ms);
        end.await(add(reportId), answer);
    });
}

} // namespace online
