#include "PrgsRprtPhotosDetailNav.h"

void PrgsRprtPhotosDetailNav::open()
{
    hub().header()->showGeneralTitle(tr("Photos"));
    hub().routes().GlobalPageBack = Screen::ProgressReport;
    getDataView(data().zyncData);
}

void PrgsRprtPhotosDetailNav::getDataView(bool)
{
    // Shown again from its editor, the list keeps the report that it had.
    if (workorder().DailybandSelected == "edit" && data().values.contains("DailyReportIDSelected"))
        ReportRef::select(workorder(), data().values);
    const CallToken call =
        service().getPhotosDailyReport(workorder().DailyReportIDSelected, workorder().WorkorderID, user().CompanyLogin);
    awaitShownOrFail(call, [this](const Reply &reply) {
        showPhotos(reply.rows);
        hub().header()->showGeneralTitle(tr("Photos"));
    });
}

void PrgsRprtPhotosDetailNav::showPicture(AttachedPicture &picture, const Row &photo, const Rows &)
{
    picture.showUploaded("ProgressRep", photo["FileName"]);
}
