#include "AddEditCensusDetailNav.h"

#include "valueObjects/Dates.h"
#include "views/progress/navigate/OnlineReport.h"

using namespace std::chrono_literals;

namespace {

CallToken lineCall(ServTarnwell &service, const GlobalLoginUser &user, const QString &reportId, const Row &form)
{
    return service.SaveDailyReportWorkorder(user.UserID, user.CompanyLogin, reportId, form["TeamID"],
                                            form["NumWorkers"], form["WorkersNumHours"], form["WorkersActivity"],
                                            form["BuyoutID"], form["VendorRating"], form["UniqueSchedLineID"]);
}

} // namespace

// The line, and the report that it needs, go on when the form is left; then the hub tells of a failure.
void AddEditCensusDetailNav::write()
{
    setSaving(true);
    const GlobalLoginUser &user = this->user();
    const online::WriteEnd end(*this, tr("The census line could not be saved."));
    if (isEditing()) {
        toast(tr("Updating..."), 3000ms);
        const Row form = formValues();
        return finish(end, service().UpdateDailyReportWorkorder(workorder().censusCompany["TeamMemberType"],
                                                                user.CompanyLogin, workorder().censusLine["UniqueID"],
                                                                form["NumWorkers"], form["WorkersNumHours"],
                                                                form["WorkersActivity"], form["BuyoutID"],
                                                                form["VendorRating"], form["UniqueSchedLineID"]));
    }

    toast(tr("Saving..."), 3000ms);
    const bool today = day() == toWireDate(clock().today());
    ServTarnwell &service = this->service();
    const GlobalLoginUser author = user;
    const Row form = formValues();
    if (const QString reportId = online::reportToAddTo(workorder(), today); !reportId.isEmpty())
        return finish(end, lineCall(service, author, reportId, form));
    const CallToken made =
        service.saveDailyReportNav(user.CompanyLogin, workorder().WorkorderID, user.UserID, day(), "", "");
    online::addToMadeReport(
        made, today, end, [=, &service](const QString &reportId) { return lineCall(service, author, reportId, form); },
        [this](bool answerLost) { fail(answerLost); }, [this](const Reply &reply) { answered(reply); });
}

void AddEditCensusDetailNav::finish(const online::WriteEnd &end, const CallToken &call)
{
    end.await(call, [this](const Reply &reply) { answered(reply); });
}

void AddEditCensusDetailNav::answered(const Reply &reply)
{
    if (reply.failed())
        return fail(reply.outcomeUnknown);
    hub().push(Screen::ProgressReport, {}, Slide::Right);
}

// A line whose answer was lost may have been added, and a second try would add it again; so may a report, and a back
// office that does not merge reports would then hold two of the user on that day. The form then stays off, and the
// user leaves by the back button; the report shows what the back office holds. A change of a line sets its values
// and may be sent again, as may anything that the back office refused.
void AddEditCensusDetailNav::fail(bool answerLost)
{
    setSaving(answerLost && !isEditing());
    toast(tr("Error updating..."), 3000ms);
}
