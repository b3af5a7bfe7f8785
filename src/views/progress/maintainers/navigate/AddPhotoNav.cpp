#include "AddPhotoNav.h"

#include "services/Links.h"
#include "services/URLRequestWrapper.h"
#include "valueObjects/Dates.h"
#include "views/progress/navigate/OnlineReport.h"

#include <QPointer>

using namespace std::chrono_literals;

void AddPhotoNav::open()
{
    hub().routes().GlobalPageBack = Screen::ProgressReport;
    hub().bars()->showbottomProgress();
    hub().header()->showGeneralTitle(tr("Add Photo"));
}

QString AddPhotoNav::pictureName(const QDateTime &now) const
{
    return online::pictureName(workorder().WorkorderID, now);
}

// The upload, the report and the registration go on when the screen is left; then the hub tells of a failure. After a
// failed upload the form is on again, with the picture, for another try: an upload whose answer was lost leaves at
// most a file at the site that no record names. The report and the registration are asked for only once the picture
// is up, and go once: one whose answer was lost may have been made, and a second try would make another report or show
// the picture twice. The form then stays off, and the user leaves by the back button.
void AddPhotoNav::write()
{
    setSaving(true);
    const QPointer<QObject> waiting = waitToast(tr("Uploading Photo...Please Wait"), 10000ms);
    const QString company = user().CompanyLogin;
    const QString workorderId = workorder().WorkorderID;
    const QString userId = user().UserID;
    // The user's report of today on this work order, as far as it is known now.
    const QString reportAtStart = workorder().DailyProgressID;
    const QString name = fileName();
    const QString text = description();
    const QString size = fileSize();
    const QString ending = extension();
    const bool confidentialAtSave = isConfidential();
    QPointer<AddPhotoNav> self(this);
    const online::WriteEnd end(*this, tr("The photo could not be added: %1"));
    MainContainer &hub = this->hub();
    const auto failed = [self, end, waiting](const QString &message, bool again) {
        delete waiting;
        if (!end.heard(true, message))
            return;
        self->toast(message, 3000ms);
        if (again)
            self->setSaving(false);
    };
    const auto registerOn = [=, &hub](const QString &reportId, const QString &day) {
        // The box can still be changed while the picture goes up: it counts as it is once the upload is done.
        const bool confidential = end.shown() ? self->isConfidential() : confidentialAtSave;
        hub.service()
            .saveDailyReportPhoto(company, workorderId, reportId, day, name, text, day, size, ending,
                                  confidential ? "Yes" : "No")
            .then(&hub, [=](const Reply &reply) {
                if (reply.failed())
                    return failed(tr("Error updating..."), false);
                delete waiting;
                if (!end.shown())
                    return;
                self->toast(tr("Uploaded!"), 1000ms);
                self->after(1000ms, [self] { self->hub().push(Screen::AddPhotoNav, {}, Slide::Right); });
            });
    };

    const auto upload = URLRequestWrapper::forPicture(links::upload(user(), company), pictureBytes(), name);
    context().http.post(upload.request(), upload.body(), &hub, [=, &hub](const HttpReply &reply) {
        if (!reply.succeeded())
            return failed(tr("IOERROR"), true);
        const QString today = toWireDate(hub.clock().today());
        GlobalWorkorderDetail &workorder = hub.workorder();
        // A report made meanwhile counts only while its work order is still the open one.
        const bool sameWorkorder = workorder.WorkorderID == workorderId;
        if (sameWorkorder)
            workorder.ProgressReportDate = hub.clock().today();
        if (const QString reportId = sameWorkorder ? workorder.DailyProgressID : reportAtStart; !reportId.isEmpty())
            return registerOn(reportId, today);
        const CallToken made = hub.service().saveDailyReportNav(company, workorderId, userId, today, "", "");
        online::keepMadeReport(
            made, hub, workorder, true,
            [=](const QString &reportId, bool) {
                if (reportId.isEmpty())
                    return failed(tr("Error updating..."), false);
                registerOn(reportId, today);
            },
            workorderId);
    });
}

void AddPhotoNav::cancel()
{
    // A picture that was chosen is dropped with a fresh screen.
    hub().push(state() == "preview" ? Screen::AddPhotoNav : Screen::ProgressReport, {}, Slide::Right);
}
