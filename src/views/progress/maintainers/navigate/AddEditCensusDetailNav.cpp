#include "AddEditCensusDetailNav.h"

#include "views/progress/navigate/OnlineReport.h"

using namespace std::chrono_literals;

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
    if (const QString reportId = online::reportToAddTo(workorder()); !reportId.isEmpty())
        return addLine(reportId);
    await(service().saveDailyReportNav(user.CompanyLogin, workorder().WorkorderID, user.UserID, day(), "", ""),
          [this](const Reply &reply) {
              // Anything but an id would name no report, and a second try would make another.
              if (!reply.isAboveZero())
                  return fail();
              workorder().DailyProgressID = reply.text.trimmed();
              toast(tr("Saving..."), 3000ms);
              addLine(workorder().DailyProgressID);
          });
}

void AddEditCensusDetailNav::addLine(const QString &reportId)
{
    const Row form = formValues();
    finish(service().SaveDailyReportWorkorder(user().UserID, user().CompanyLogin, reportId, form["TeamID"],
                                              form["NumWorkers"], form["WorkersNumHours"], form["WorkersActivity"],
                                              form["BuyoutID"], form["VendorRating"], form["UniqueSchedLineID"]));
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
