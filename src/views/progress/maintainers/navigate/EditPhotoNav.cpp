#include "EditPhotoNav.h"

#include "services/Links.h"
#include "services/URLRequestWrapper.h"
#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"
#include "views/progress/navigate/OnlineReport.h"

#include <QPointer>

using namespace std::chrono_literals;

void EditPhotoNav::open()
{
    // The list, shown again without data, keeps the report that the session holds.
    workorder().DailybandSelected.clear();
    hub().header()->showGeneralTitle(tr("Edit Photo"));
    hub().routes().GlobalPageBack = Screen::PrgsRprtPhotosDetailNav;
    if (workorder().DateSubmittedSelected.isEmpty()) {
        // Without a report's day the photo is taken to be of today, where the frame then opens.
        workorder().ProgressReportDate = clock().today();
        showDay(tr(" on %1").arg(clock().today().toString("MM/dd/yy")));
    } else {
        showDay(tr(" on %1").arg(formats().shortDate(workorder().DateSubmittedSelectedFull)));
    }
    present();
}

QString EditPhotoNav::registrationDay()
{
    if (!workorder().DateSubmittedSelected.isEmpty())
        return workorder().DateSubmittedSelectedFull;
    workorder().ProgressReportDate = clock().today();
    return toWireDate(clock().today());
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
        // This screen's text has no full stop, unlike the photo list's.
        return picture().showUploaded("ProgressRep", photo["FileName"], tr("The image does not exist"));
    showWaitingPicture(kinds::photos.picture(scope(), waiting["FileName"]));
}

void EditPhotoNav::acquire(MediaSource::Kind source)
{
    // A picture picked now could not be sent any more.
    if (m_pictureSent)
        return;
    panels()->acquirePicture(source, [this](const std::optional<MediaFile> &file) {
        if (!file)
            return;
        // A new pick takes the place of the one before. Only Android says what the file was; elsewhere the
        // registration names neither its size nor its extension.
        const bool android = device().isAndroid();
        m_picked = Picked{.bytes = file->bytes,
                          .fileName = online::pictureName(workorder().WorkorderID, clock().now()),
                          .size = android ? QString::number(file->bytes.size()) : QString(),
                          .extension = android ? '.' + file->extension : QString()};
        showPicked(m_picked->fileName);
    });
}

// Each press sends the description again: the update only sets the values, so a second one adds nothing, and the first
// answer leaves the screen. A picked picture goes once.
void EditPhotoNav::write()
{
    if (m_pictureSent)
        return;
    updateDescription();
    if (m_picked) {
        send(*m_picked);
        m_picked.reset();
    }
}

// The update goes on when the screen is left; then the hub tells of a failure.
void EditPhotoNav::updateDescription()
{
    // What is typed or ticked once the values are out would not be sent.
    ++m_updates;
    lockFields(true);
    const QPointer<QObject> waiting = waitToast(tr("Updating Photo Description...Please Wait"), 3000ms);
    const CallToken call =
        service().updatePhoto(user().CompanyLogin, workorder().WorkorderID, workorder().DailyReportIDSelected,
                              description(), isConfidential() ? "Yes" : "No", workorder().reportPhoto["FileName"]);
    online::WriteEnd(*this, tr("The photo description could not be saved."))
        .await(call, [this, waiting](const Reply &reply) {
            delete waiting;
            --m_updates;
            if (reply.failed()) {
                lockFields(m_updates > 0 || m_pictureSent);
                return toast(tr("Error updating..."), 3000ms);
            }
            toast(tr("Updated!"), 500ms);
            hub().push(Screen::PrgsRprtPhotosDetailNav, {}, Slide::Right);
            // The list takes the place of this screen and its messages: a picture that failed meanwhile is told there.
            if (!m_pictureFailure.isEmpty())
                hub().generalMessage(tr("The photo could not be added: %1").arg(m_pictureFailure));
        });
}

// The upload and its registration go on when the screen is left; then the hub tells of a failure. After a failed
// upload the picture may be sent again: no record names a file that went up without an answer. The registration goes
// once, since one whose answer was lost may have been made: after its failure the form stays off, and the user leaves
// by the back button.
void EditPhotoNav::send(const Picked &picked)
{
    m_pictureSent = true;
    m_pictureFailure.clear();
    setSaving(true);
    lockFields(true);
    const QPointer<QObject> waiting = waitToast(tr("Uploading Photo...Please Wait"), 10000ms);
    QPointer<EditPhotoNav> self(this);
    const online::WriteEnd end(*this, tr("The photo could not be added: %1"));
    MainContainer &hub = this->hub();
    const auto failed = [self, end, waiting](const QString &message) {
        delete waiting;
        if (!end.heard(true, message))
            return;
        self->m_pictureFailure = message;
        self->toast(message, 3000ms);
    };

    // The picture goes on the report being edited, under that report's day.
    const QString company = user().CompanyLogin;
    const QString workorderId = workorder().WorkorderID;
    const QString reportId = workorder().DailyReportIDSelected;
    const QString day = registrationDay();
    const QString text = description();
    const auto upload = URLRequestWrapper::forPicture(links::upload(user(), company), picked.bytes, picked.fileName);
    context().http.post(upload.request(), upload.body(), &hub, [=, &hub](const HttpReply &reply) {
        if (!reply.succeeded()) {
            failed(tr("IOERROR"));
            if (end.shown())
                self->offerAgain(picked);
            return;
        }
        hub.service()
            .saveDailyReportPhoto(company, workorderId, reportId, day, picked.fileName, text, day, picked.size,
                                  picked.extension)
            .then(&hub, [=, &hub](const Reply &registered) {
                if (registered.failed())
                    return failed(tr("Error updating..."));
                delete waiting;
                if (!end.shown())
                    return;
                self->toast(tr("Uploaded!"), 1000ms);
                self->after(1000ms, [&hub] { hub.push(Screen::AddPhotoNav, {}, Slide::Right); });
            });
    });
}

void EditPhotoNav::offerAgain(const Picked &picked)
{
    m_picked = picked;
    m_pictureSent = false;
    setSaving(false);
    lockFields(m_updates > 0);
}

void EditPhotoNav::cancel()
{
    // The zoom is closed by its own label first.
    if (state() == "photozoom")
        return;
    hub().push(Screen::PrgsRprtPhotosDetailNav, {}, Slide::Right);
}
