/*
 * Shows the census lines of the selected report as the service returns them, and one company's
 * line with a way back to that list.
 */
#include "ProgressReportCensusNav.h"

void ProgressReportCensusNav::open()
{
    hub().header()->showGeneralTitle(tr("Census"));
    hub().routes().GlobalPageBack = Screen::ProgressReport;
    getDataView(data().zyncData);
}

// The refresh flag has no effect here, as each call asks the service.
void ProgressReportCensusNav::getDataView(bool)
{
    // The request below names its report through workorder(), so a report passed in with "edit"
    // has to be selected first; otherwise the one already chosen stays.
    if (workorder().DailybandSelected == "edit")
        ReportRef::select(workorder(), data().values);
    awaitShownOrFail(service().getCensus(online::sectionReport(workorder()), user().CompanyLogin),
                     [this](const Reply &reply) { showLines(reply.rows); });
}

void PrgsRprtCensusCompanyNav::open()
{
    hub().bars()->showbottomProgress();
    hub().header()->showGeneralTitle(tr("Company"));
    hub().routes().GlobalPageBack = Screen::ProgressReportCensusNav;
    present();
}
