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

void AddEditCensusDetailNav::write()
{
    setSaving(true);
    const GlobalLoginUser &user = this->user();
    if (isEditing()) {
        toast(tr("Updating..."), 3000ms);
        const Row form = formValues();
        return finish(service().UpdateDailyReportWorkorder(
            workorder().censusCompany["TeamMemberType"], user.CompanyLogin, workorder().censusLine["UniqueID"],
            form["NumWorkers"], form["WorkersNumHours"], form["WorkersActivity"], form["BuyoutID"],
            form["VendorRating"], form["UniqueSchedLineID"]));
    }

    toast(tr("Saving..."), 3000ms);
    const bool today = day() == toWireDate(clock().today());
    if (const QString reportId = online::reportToAddTo(workorder(), today); !reportId.isEmpty())
        return addLine(reportId);
    // The report, its id and the line are the hub's: they are stored even when the form is left meanwhile.
    ServTarnwell &service = this->service();
    const GlobalLoginUser author = user;
    const Row form = formValues();
    const CallToken made =
        service.saveDailyReportNav(user.CompanyLogin, workorder().WorkorderID, user.UserID, day(), "", "");
    online::addToMadeReport(
        made, today, *this,
        [=, &service](const QString &reportId) { return lineCall(service, author, reportId, form); },
        [this] { fail(); },
        [this](const Reply &reply) {
            if (reply.failed())
                return fail();
            hub().push(Screen::ProgressReport, {}, Slide::Right);
        },
        tr("The census line could not be saved."));
}

void AddEditCensusDetailNav::addLine(const QString &reportId)
{
    finish(lineCall(service(), user(), reportId, formValues()));
}

void AddEditCensusDetailNav::finish(const CallToken &call)
{
    await(call, [this](const Reply &reply) {
        if (reply.failed())
            return fail();
        hub().push(Screen::ProgressReport, {}, Slide::Right);
    });
}

void AddEditCensusDetailNav::fail()
{
    setSaving(false);
    toast(tr("Error updating..."), 3000ms);
}
