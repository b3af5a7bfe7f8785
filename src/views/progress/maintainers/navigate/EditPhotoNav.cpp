#include "EditPhotoNav.h"

#include "store/PendingQueues.h"

using namespace std::chrono_literals;

void EditPhotoNav::open()
{
    // The list, shown again without data, keeps the report that the session holds.
    workorder().DailybandSelected.clear();
    hub().header()->showGeneralTitle(tr("Edit Photo"));
    hub().routes().GlobalPageBack = Screen::PrgsRprtPhotosDetailNav;
    present();
}

// A picture of the report that still waits on this device is known by its file name.
void EditPhotoNav::showPicture()
{
    const Row &photo = workorder().reportPhoto;
    if (photo["FileName"].isEmpty())
        return picture().showMessage(tr("Error retrieving image"));
    const Row waiting = findRow(
        read(kinds::photos.pictureQueue),
        {{"FileName", photo["FileName"]}, {"UserID", workorder().ReportUserIDSelected}, {"Date", photo["FileDate"]}});
    if (waiting.isEmpty())
        return picture().showUploaded("ProgressRep", photo["FileName"]);
    picture().showWaiting(kinds::photos.picture(scope(), waiting["FileName"]), isOnline());
}

void EditPhotoNav::write()
{
    setSaving(true);
    toast(tr("Updating Photo Description...Please Wait"), 3000ms);
    const CallToken call =
        service().updatePhoto(user().CompanyLogin, workorder().WorkorderID, workorder().DailyReportIDSelected,
                              description(), isConfidential() ? "Yes" : "No", workorder().reportPhoto["FileName"]);
    await(call, [this](const Reply &reply) {
        if (reply.failed()) {
            setSaving(false);
            return toast(tr("Error updating..."), 3000ms);
        }
        toast(tr("Updated!"), 500ms);
        hub().push(Screen::PrgsRprtPhotosDetailNav, {}, Slide::Right);
    });
}

void EditPhotoNav::cancel()
{
    hub().push(Screen::PrgsRprtPhotosDetailNav, {}, Slide::Right);
}
