#pragma once

#include "services/CallToken.h"
#include "session/GlobalWorkorderDetail.h"

class ModuleView;

#include <QDateTime>

#include <functional>

// The screens of other days write to the back office at once and keep nothing on the device.
namespace online {

// The report whose section is open: the one chosen on its card, or else the user's own. `DailyProgressID` is the
// user's report of today, so on another day only a chosen report counts.
inline QString sectionReport(const GlobalWorkorderDetail &workorder, bool today = true)
{
    if (!workorder.DailyReportIDSelected.isEmpty())
        return workorder.DailyReportIDSelected;
    return today ? workorder.DailyProgressID : QString();
}

// The report that an addition goes to; empty when the back office has to make the user's report first.
inline QString reportToAddTo(const GlobalWorkorderDetail &workorder, bool today)
{
    const QString id = sectionReport(workorder, today);
    return id == "0" ? QString() : id;
}

// The name under which a picture picked now for the work order's report of another day is uploaded.
inline QString pictureName(const QString &workorderId, const QDateTime &now)
{
    return "DPR" + workorderId + "-00-" + now.toString("dMyyyyHms") + ".jpg";
}

// Hears of the report that the back office made for the user and keeps its id in the work order it was made for,
// whether or not the screen that asked is still open: without it, the next addition would make a second report. A
// report of today becomes the user's report of today; one of another day becomes the chosen report, while that day
// is still the chosen one. `made` runs with `keeper` as the receiver and hears of the id, empty when the answer named
// no report.
inline void keepMadeReport(const CallToken &call, QObject *keeper, GlobalWorkorderDetail &workorder, bool today,
                           std::function<void(const QString &reportId)> made)
{
    call.then(keeper, [&workorder, today, workorderId = workorder.WorkorderID,
                       day = workorder.DateSubmittedSelectedFull, made = std::move(made)](const Reply &reply) {
        // Anything but an id would name no report, and a second try would make another.
        const QString reportId = reply.isAboveZero() ? reply.text.trimmed() : QString();
        if (!reportId.isEmpty() && workorder.WorkorderID == workorderId) {
            if (today)
                workorder.DailyProgressID = reportId;
            else if (workorder.DateSubmittedSelectedFull == day)
                workorder.DailyReportIDSelected = reportId;
        }
        made(reportId);
    });
}

// Makes the user's report with `made`, of today or not, and then sends the addition that `add` makes for the report's
// id. Both go on when `screen` is left. While it is shown, `fail` hears that no report was made and `answer` the
// addition's reply; once it has been left, the hub tells of a failed addition in `lostText`.
void addToMadeReport(const CallToken &made, bool today, ModuleView &screen,
                     const std::function<CallToken(const QString &reportId)> &add, const std::function<void()> &fail,
                     const std::function<void(const Reply &)> &answer, const QString &lostText);

} // namespace online
