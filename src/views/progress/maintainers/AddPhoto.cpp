#include "AddPhoto.h"

#include "pictures/Pictures.h"
#include "store/PendingQueues.h"
#include "store/TWUtils.h"
#include "valueObjects/Dates.h"
#include "views/progress/Report.h"

AddPhoto::AddPhoto(MainContainer &hub, const ViewData &data)
    : FormView(hub, data, "normal")
    , m_preview(new AttachedPicture(hub.context(), this))
{
}

void AddPhoto::open()
{
    introduce(Screen::AddPhoto, tr("Add Photo"), Screen::ProgressReport);
    hub().bars()->showbottomProgress();
}

void AddPhoto::acquire(MediaSource::Kind source)
{
    if (state() != "normal")
        return;
    panels()->acquirePicture(source, [this](const std::optional<MediaFile> &file) {
        if (file)
            chosen(*file);
    });
}

void AddPhoto::chosen(const MediaFile &file)
{
    m_picture = file.bytes;
    hub().bars()->hiddebottomProgress();
    m_localId = store().createLocalId(scope().workorderFolder());
    m_fileName = pictureName(clock().now());
    // Only Android says what the file was; elsewhere the picture is stored as a JPEG.
    const bool android = device().isAndroid();
    m_fileSize = android ? QString::number(file.bytes.size()) : QString();
    m_extension = android ? '.' + file.extension : QString(".jpg");
    // Android previews the picture upright as its EXIF metadata says, and a picture without any not at all.
    if (android && pictures::hasExif(file.bytes))
        m_preview->showBytes(file.bytes);
    else
        m_preview->showNothing();
    setState("preview");
}

QString AddPhoto::pictureName(const QDateTime &now) const
{
    return TWUtils::generateFileName(m_localId, "jpg", now);
}

void AddPhoto::save()
{
    if (!isSaving() && state() == "preview")
        write();
}

void AddPhoto::write()
{

    const QString today = toWireDate(clock().today());
    workorder().ProgressReportDate = clock().today();
    const Row photo{{"UploadID", m_localId},
                    {"DateCreated", today},
                    {"UserID", user().UserID},
                    {"WorkorderID", workorder().WorkorderID},
                    {"FileName", m_fileName},
                    {"FileDescription", m_description},
                    {"FileSize", m_fileSize},
                    {"FileExtenssion", m_extension},
                    {"Confidential", m_confidential ? "Yes" : "No"},
                    {"CensusImg", m_fileName},
                    {"CensusImgStatus", "pending"}};

    Change change(store());
    appendToList(change, files::censusPhotos.in(scope()), photo);
    sync().saveImageLocally(change, kinds::photos, m_fileName, m_picture);
    progress_ImgPending(change, scope(), m_localId, QueuedPicture{"added", m_fileName}, today);
    progress_ImgPending(change, scope(), m_localId, QueueEvent::added());
    dailyReport_AddDraft(change, session(), today, {{"PhotoCount", "1"}});
    if (!commit(change))
        return;

    hub().generalMessage(tr("Updating..."));
    hub().push(Screen::ProgressReport, {.values = {{"addPhotoProgress", "true"}}}, Slide::Right);
}

void AddPhoto::cancel()
{
    // A picture that was chosen is dropped with a fresh screen.
    hub().push(state() == "preview" ? Screen::AddPhoto : Screen::ProgressReport, {}, Slide::Right);
}
