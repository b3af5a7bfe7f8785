#include "Walk.h"

#include "support/SamplePictures.h"

#include <QFile>

namespace {

void typeNumber(Device &device, const QString &field, const QString &value)
{
    device.tap(field);
    device.type(field, value);
}

} // namespace

void walkReport(Walk &walk)
{
    // Luis reads Spanish day names; his colleague's report of today was cancelled.
    walk.office.company().openReport("2400117", "103", walk.office.day()).insert("DialogStatus", "Cancelled");
    Device &device = walk.start({.user = "luis"});
    device.openWorkorder();
    device.tap("imgProgress");
    walk.at("ProgressReport", "es-pe");
    device.tap("lblProgressDate");
    walk.at("ProgressReport", "DateSpinner");
    device.tap("btnSearchDS");

    device.tap("grpweather");
    walk.at("AddEditWeather");
    device.tap("cmbCondition");
    walk.at("AddEditWeather", "conditions");
    device.tap("Overcast");
    typeNumber(device, "txtPrecipitation", ".25");
    typeNumber(device, "txtTemperatureHigh", "21");
    typeNumber(device, "txtTemperatureLow", "12");
    walk.at("AddEditWeather", "filled");
    device.tap("btnSave");

    device.tap("grpcensus");
    walk.at("AddEditCensusCompany");
    device.tap("CompaniesRenderer");
    walk.at("AddEditCensusDetail");
    typeNumber(device, "txtWorkers", "6");
    typeNumber(device, "txtHours", "8");
    device.tap("grpActivity");
    device.type("txtActivity", "Formwork on level 3");
    walk.at("AddEditCensusDetail", "updateActivity");
    device.tap("btncontinue");
    device.tap("grpMileston");
    walk.at("AddEditCensusDetail", "selectMilestone");
    device.tap("cancel");
    walk.at("AddEditCensusDetail", "filled");
    device.tap("btnSave");

    device.tap("grpcensus");
    device.tap("Summit Electric");
    typeNumber(device, "txtWorkers", "4");
    typeNumber(device, "txtHours", "7.5");
    device.tap("grpScope");
    walk.at("AddEditCensusDetail", "selectScope");
    device.tap("SC-02 Fire alarm / 01");
    device.tap("grpRating");
    walk.at("AddEditCensusDetail", "vendorRating");
    device.tap("4 - Very Good");
    walk.at("AddEditCensusDetail", "vendor");
    device.tap("btnSave");

    device.tap("grpphoto");
    walk.at("AddPhoto");
    device.hardware.media.picture = samplePicture({1600, 1200});
    device.tap("btnGallery");
    device.type("txtPhotoDesc", "Formwork before the pour");
    walk.at("AddPhoto", "preview");
    device.tap("btnSave");
    walk.at("ProgressReport", "entered");

    device.tap("grpObservation");
    walk.at("ProgressReportObs");
    device.tap("Work Performed");
    device.type("txtObservation", "Formwork of level 3 finished, rebar started.");
    walk.at("ProgressReportObs", "addObs");
    device.tap("save");
    walk.at("ProgressReport", "observed");
    // The card of the report that the first entry made on this device.
    device.reveal("grpPhotos3");
    walk.at("ProgressReport", "ownDraft");

    // Luis's own card, after his colleagues'.
    device.tap("grpCensus3");
    walk.at("ProgressReportCensus");
    device.tap("CensusRenderer");
    device.wait(500ms);
    walk.at("PrgsRprtCensusCompany");
    device.tap("EditCensus");
    walk.at("AddEditCensusDetail", "edit");
    device.tap("btnCancel");

    device.tap("grpObs3");
    device.tap("Work Performed");
    device.wait(500ms);
    walk.at("PrgsRprtObsDetail");
    device.tap("EditObs");
    walk.at("PrgsRprtObsDetail", "updateObs");
    device.tap("cancel");
    device.back();
    device.back();

    device.tap("grpPhotos3");
    walk.at("PrgsRprtPhotosDetail");
    device.tap("picture");
    walk.at("PrgsRprtPhotosDetail", "photozoom");
    device.tap("lblClose");
    device.tap("btn_edit");
    walk.at("EditPhoto");
    device.tap("btnCancel");
    device.back();

    device.tap("grpPhotos1");
    walk.at("PrgsRprtPhotosDetail", "uploaded");
    device.back();
    device.tap("grpWeather1");
    walk.at("ProgressReport", "toast-notOwn");

    // A picture that the attachment host refused waits on the device: its row points to the hub's upload button.
    walk.office.misbehave("upload", Mishap::Http500, Office::always);
    device.tap("grpphoto");
    device.hardware.media.picture = samplePicture({1200, 1600});
    device.tap("btnGallery");
    device.type("txtPhotoDesc", "Rebar of level 3");
    device.tap("btnSave");
    device.back();
    device.tap("imgProgress");
    device.tap("grpPhotos3");
    walk.at("PrgsRprtPhotosDetail", "waiting");
    walk.office.behave();
    device.tap("loadprogressimg");
    device.back();

    // The day's reports while they are asked for, with the weather that could not be fetched, and when they could not
    // be fetched either, with none on the device.
    walk.office.misbehave("GetWeatherUpdate_v3", Mishap::SoapFault, 2);
    walk.office.misbehave("getDailyReports_v4", Mishap::Hold);
    device.refresh();
    walk.at("ProgressReport", "loading");
    walk.office.release("getDailyReports_v4");
    device.settle();
    walk.at("ProgressReport", "weatherFailed");
    QFile::remove(device.context().store.absolutePath(files::dailyprogress.in(device.scope())));
    walk.office.misbehave("getDailyReports_v4", Mishap::SoapFault);
    device.refresh();
    walk.at("ProgressReport", "failed");
    walk.office.behave();
    device.refresh();

    // A picture that the attachment host could not give.
    walk.office.misbehave("attachment", Mishap::Http500, Office::always);
    device.tap("grpPhotos1");
    walk.at("PrgsRprtPhotosDetail", "pictureFailed");
    walk.office.behave();
    device.back();

    // The tasks could not be fetched, and the device has none.
    QFile::remove(device.context().store.absolutePath(files::milestones.in(device.scope())));
    walk.office.misbehave("GetMilestoneLst", Mishap::SoapFault);
    device.tap("grpcensus");
    device.tap("CompaniesRenderer");
    walk.at("AddEditCensusDetail", "failed");
    device.back();
    device.back();

    // Without the right to edit, the stored weather is only shown.
    device.context().session.permissions.setGranted(Right::EditProgressReport, false);
    device.tap("grpWeather3");
    walk.at("AddEditWeather", "noedit");
    device.tap("btnCancel");

    device.goOffline();
    device.tap("btnPreviousDay");
    walk.at("ProgressReport", "noRecords");

    // An observation shown again after the settings cleared the device, offline: the text is nowhere now.
    device.back();
    device.tap("imgProgress");
    device.tap("grpObs3");
    device.tap("Work Performed");
    device.wait(500ms);
    device.choose("menuSettings");
    device.tap("grpClearData");
    device.tap("yes");
    device.back();
    device.wait(500ms);
    walk.at("PrgsRprtObsDetail", "failed");
}
