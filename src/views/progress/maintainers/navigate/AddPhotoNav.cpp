#include "AddPhotoNav.h"

#include "services/Links.h"
#include "services/URLRequestWrapper.h"
#include "valueObjects/Dates.h"

using namespace std::chrono_literals;

void AddPhotoNav::open()
{
    hub().routes().GlobalPageBack = Screen::ProgressReport;
    hub().bars()->showbottomProgress();
    hub().header()->showGeneralTitle(tr("Add Photo"));
}

QString AddPhotoNav::pictureName(const QDateTime &now) const
{
    return "DPR" + workorder().WorkorderID + "-00-" + now.toString("dMyyyyHms") + ".jpg";
}

void AddPhotoNav::write()
{
    setSaving(true);
    toast(tr("Uploading Photo...Please Wait"), 10000ms);
    const QUrl address = links::upload(user(), user().CompanyLogin);
    const auto upload = URLRequestWrapper::forPicture(address, pictureBytes(), fileName());
    context().http.post(upload.request(), upload.body(), this, [this](const HttpReply &reply) {
        if (!reply.succeeded())
            return fail(tr("IOERROR"));
        const QString today = toWireDate(clock().today());
        workorder().ProgressReportDate = clock().today();
        const QString reportId = workorder().DailyProgressID;
        if (!reportId.isEmpty())
            return registerOn(reportId, today);
        const CallToken call =
            service().saveDailyReportNav(user().CompanyLogin, workorder().WorkorderID, user().UserID, today, "", "");
        await(call, [this, today](const Reply &made) {
            // Anything but an id would name no report, and a second try would make another.
            if (!made.isAboveZero())
                return fail(tr("Error updating..."));
            workorder().DailyProgressID = made.text.trimmed();
            registerOn(workorder().DailyProgressID, today);
        });
    });
}

void AddPhotoNav::registerOn(const QString &reportId, const QString &day)
{
    const CallToken call =
        service().saveDailyReportPhoto(user().CompanyLogin, workorder().WorkorderID, reportId, day, fileName(),
                                       description(), day, fileSize(), extension(), isConfidential() ? "Yes" : "No");
    await(call, [this](const Reply &reply) {
        if (reply.failed())
            return fail(tr("Error updating..."));
        toast(tr("Uploaded!"), 1000ms);
        after(1000ms, [this] { hub().push(Screen::AddPhotoNav, {}, Slide::Right); });
    });
}

// The picture stays for another try.
void AddPhotoNav::fail(const QString &message)
{
    setSaving(false);
    toast(message, 3000ms);
}

void AddPhotoNav::cancel()
{
    // A picture that was chosen is dropped with a fresh screen.
    hub().push(state() == "preview" ? Screen::AddPhotoNav : Screen::ProgressReport, {}, Slide::Right);
}
