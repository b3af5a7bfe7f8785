#include "Walk.h"

#include "support/SamplePictures.h"

void walkOtherDays(Walk &walk)
{
    // Dana looks back at yesterday, online, where three of the team wrote a report.
    Device &device = walk.start({});
    device.openWorkorder();
    device.tap("imgProgress");
    device.tap("btnPreviousDay");
    walk.at("ProgressReport", "otherday");
    walk.office.misbehave("getDailyReports_v4", Mishap::SoapFault);
    device.refresh();
    walk.at("ProgressReport", "otherdayFailed");
    device.refresh();

    device.tap("grpWeather1");
    walk.at("AddEditWeatherNav");
    device.tap("btnCancel");

    device.tap("grpCensus1");
    walk.at("ProgressReportCensusNav");
    device.tap("Summit Electric");
    device.wait(500ms);
    walk.at("PrgsRprtCensusCompanyNav");
    device.tap("EditCensus");
    walk.at("AddEditCensusDetailNav");
    device.choose("menuSettings");
    device.back();
    device.back();
    walk.at("AddEditCensusCompanyNav");
    device.tap("Marlow Architects");
    walk.at("AddEditCensusDetailNav", "add");
    device.tap("btnCancel");

    device.tap("grpObs1");
    walk.at("ProgressReportObsNav");
    device.tap("Delays");
    walk.at("ProgressReportObsNav", "addObs");
    device.tap("cancel");
    device.tap("Work Performed");
    device.wait(500ms);
    walk.at("PrgsRprtObsDetailNav");
    device.back();
    device.back();

    walk.office.misbehave("getPhotosDailyReport", Mishap::SoapFault);
    device.tap("grpPhotos1");
    walk.at("PrgsRprtPhotosDetailNav", "failed");
    device.back();
    device.tap("grpPhotos1");
    walk.at("PrgsRprtPhotosDetailNav");
    device.tapNear("East wing from the parking lot", "btn_edit");
    walk.at("EditPhotoNav");

    // The photo editor of another day asks for the next picture once a further one is uploaded, unless the new
    // description has come back first.
    walk.office.misbehave("updatePhoto", Mishap::Hold);
    device.hardware.media.picture = samplePicture({1600, 1200});
    device.tap("btnGallery");
    device.tap("btnSave");
    device.wait(1000ms);
    walk.at("AddPhotoNav");
    walk.office.release("updatePhoto");
    device.settle();
    device.tap("btnGallery");
    device.type("txtPhotoDesc", "Level 2 corridor");
    walk.at("AddPhotoNav", "preview");

    // A picture whose registration may have been made goes no second time: the form stays off.
    walk.office.misbehave("saveDailyReportPhoto", Mishap::DropAfter);
    device.tap("btnSave");
    device.wait(1000ms);
    walk.at("AddPhotoNav", "toast-failed");
    walk.at("AddPhotoNav", "failed");
}
