#pragma once

#include "services/CallToken.h"
#include "session/GlobalWorkorderDetail.h"

class MainContainer;
class ModuleView;

#include <QDateTime>
#include <QPointer>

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

// Tells of the end of a write of another day, which goes on when its screen is left: the user would otherwise take a
// failure for a success. While the screen is shown it hears the end itself; once it has been left, the hub says of a
// failure what was not saved, and of a success nothing.
class WriteEnd
{
public:
    WriteEnd(ModuleView &screen, QString unsaved);

    bool shown() const;
    // The screen while it is shown, else null.
    ModuleView *screen() const { return shown() ? m_screen.data() : nullptr; }
    // Whether the screen is still shown, to hear the end; when it is not, a failure is told, with `detail` in its
    // message where that names one.
    bool heard(bool failed, const QString &detail = {}) const;
    MainContainer &hub() const { return m_hub; }

    // Runs `answer` with the reply while the screen is shown.
    void await(const CallToken &call, std::function<void(const Reply &)> answer) const;

private:
    QPointer<ModuleView> m_screen;
    MainContainer &m_hub;
    QString m_unsaved;
};

// Hears of the report that the back office made for the user and keeps its id in the work order it was made for,
// whether or not the screen that asked is still open: without it, the next addition would make a second report. A
// report of today becomes the user's report of today; one of another day becomes the chosen report, while that day
// is still the chosen one. `made` runs with the hub as the receiver and hears of the id, empty when no report is
// known to have been made: then also whether the answer was lost, so that the report may have been made all the same.
// The report is the work order's that was open when the call began, which the caller names when it began earlier.
void keepMadeReport(const CallToken &call, MainContainer &hub, GlobalWorkorderDetail &workorder, bool today,
                    std::function<void(const QString &reportId, bool answerLost)> made,
                    const QString &workorderId = {});

// Makes the user's report with `made`, of today or not, and then sends the addition that `add` makes for the report's
// id. Both go on when the screen of `end` is left. While it is shown, `fail` hears that no report is known to have
// been made, and whether its answer was lost, and `answer` the addition's reply; once it has been left, `end` tells
// of a failure of either.
void addToMadeReport(const CallToken &made, bool today, const WriteEnd &end,
                     const std::function<CallToken(const QString &reportId)> &add,
                     const std::function<void(bool answerLost)> &fail,
                     const std::function<void(const Reply &)> &answer);

} // namespace online
