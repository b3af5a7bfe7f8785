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

// The upload, the report and the registration go on when the screen is left; then the hub tells of a failure. The
// picture goes once: after a failure the form stays off, since a report or a registration whose answer was lost may
// have been made, and a second try would add the picture twice. The user leaves by the back button.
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
    MainContainer &hub = this->hub();
    const auto shown = [self] { return self && self->isActive(); };
    const auto failed = [self, shown, waiting, &hub](const QString &message) {
        delete waiting;
        if (!shown())
            return hub.generalMessage(tr("The photo could not be added: %1").arg(message));
        self->toast(message, 3000ms);
    };
    const auto registerOn = [=, &hub](const QString &reportId, const QString &day) {
        // The box can still be changed while the picture goes up: it counts as it is once the upload is done.
        const bool confidential = shown() ? self->isConfidential() : confidentialAtSave;
        hub.service()
            .saveDailyReportPhoto(company, workorderId, reportId, day, name, text, day, size, ending,
                                  confidential ? "Yes" : "No")
            .then(&hub, [=](const Reply &reply) {
                if (reply.failed())
                    return failed(tr("Error updating..."));
                delete waiting;
                if (!shown())
                    return;
                self->toast(tr("Uploaded!"), 1000ms);
                self->after(1000ms, [self] { self->hub().push(Screen::AddPhotoNav, {}, Slide::Right); });
            });
    };

    const auto upload = URLRequestWrapper::forPicture(links::upload(user(), company), pictureBytes(), name);
    context().http.post(upload.request(), upload.body(), &hub, [=, &hub](const HttpReply &reply) {
        if (!reply.succeeded())
            return failed(tr("IOERROR"));
        const QString today = toWireDate(hub.clock().today());
        GlobalWorkorderDetail &workorder = hub.workorder();
        // A report made meanwhile counts only while its work order is still the open one.
        const bool sameWorkorder = workorder.WorkorderID == workorderId;
        if (sameWorkorder)
            workorder.ProgressReportDate = hub.clock().today();
        if (const QString reportId = sameWorkorder ? workorder.DailyProgressID : reportAtStart; !reportId.isEmpty())
            return registerOn(reportId, today);
        const CallToken made = hub.service().saveDailyReportNav(company, workorderId, userId, today, "", "");
        online::keepMadeReport(made, &hub, workorder, true, [=](const QString &reportId) {
            if (reportId.isEmpty())
                return failed(tr("Error updating..."));
            registerOn(reportId, today);
        });
    });
}

void AddPhotoNav::cancel()
{
    // A picture that was chosen is dropped with a fresh screen.
    hub().push(state() == "preview" ? Screen::AddPhotoNav : Screen::ProgressReport, {}, Slide::Right);
}
