#include "EditPhoto.h"

#include "services/Links.h"
#include "store/PendingQueues.h"

EditPhoto::EditPhoto(MainContainer &hub, const ViewData &data)
    : FormView(hub, data, "normal")
    , m_picture(new AttachedPicture(hub.context(), this))
{
}

void EditPhoto::open()
{
    introduce(Screen::EditPhoto, tr("Edit Photo"), Screen::PrgsRprtPhotosDetail);
    present();
}

void EditPhoto::present()
{
    hub().bars()->hiddebottomProgress();
    const Row &photo = workorder().reportPhoto;
    m_description = photo["FileDescription"];
    m_confidential = photo["Confidential"] == "Yes";
    emit changed();
    showPicture();
}

void EditPhoto::showPicture()
{
    const Row &photo = workorder().reportPhoto;
    const QString id = store().currentId(files::censusPhotos.in(scope()), photo["UploadID"]);
    if (photo["FileName"].isEmpty())
        return m_picture->showMessage(tr("Error retrieving image"));
    const bool waits =
        containsRow(read(kinds::photos.pictureQueue),
                    {{"LocalImgId", id}, {"UserID", data()["ReportUserIDSelected"]}, {"Date", photo["DateCreated"]}});
    if (!waits)
        // This screen's text has no full stop, unlike the photo list's.
        return m_picture->showUploaded("ProgressRep", photo["FileName"], tr("The image does not exist"));
    showWaitingPicture(kinds::photos.picture(scope(), getPendingPhotoImageName(store(), scope(), id)));
}

void EditPhoto::showWaitingPicture(const StorePath &file)
{
    // The hub's upload button sends the photo's record first where it has none at the back office yet. Offline, a
    // picture taken on this device, whose name is its local id, still points to that button; any other asks for a
    // connection.
    m_picture->showWaiting(file, isOnline() || workorder().reportPhoto["FileName"].startsWith("LID"));
}

void EditPhoto::showPicked(const QString &name)
{
    m_pickedName = name;
    emit changed();
}

void EditPhoto::showDay(const QString &text)
{
    m_dateText = text;
    emit changed();
}

void EditPhoto::lockFields(bool locked)
{
    m_fieldsLocked = locked;
    emit changed();
}

void EditPhoto::zoom()
{
    if (!m_picture->source().isEmpty())
        panels()->zoom(m_picture->source());
}

void EditPhoto::save()
{
    if (!isSaving())
        write();
}

void EditPhoto::write()
{
    Change change(store());
    const Row stored = storedRecord(change, kinds::photos, workorder().reportPhoto["UploadID"]);
    if (stored.isEmpty())
        return;

    const QString confidential = m_confidential ? "Yes" : "No";
    QString changed = "XXXXXX"; // What the back office expects before the tags.
    if (stored["FileDescription"] != m_description)
        changed += "|FileDescription";
    if (stored["Confidential"] != confidential)
        changed += "|Confidential";

    const QString id = stored["UploadID"];
    change.updateFirst(files::censusPhotos.in(scope()), {{"UploadID", id}},
                       {{"FileDescription", m_description}, {"Confidential", confidential}});
    progress_ImgPending(change, scope(), id, QueueEvent::edited(changed));
    if (!commit(change))
        return;

    // Only once written: a record that is gone, or a disk that refused the change, has said so instead.
    hub().generalMessage(tr("Uploading..."));
    hub().push(Screen::ProgressReport, {.values = {{"editPhotoProgress", "true"}}}, Slide::Right);
}

void EditPhoto::cancel()
{
    hub().push(Screen::PrgsRprtPhotosDetail,
               {.values = {{"AuthorSelected", data()["AuthorSelected"]},
                           {"DialogStatusSelected", data()["DialogStatusSelected"]},
                           {"ReportUserIDSelected", data()["ReportUserIDSelected"]}}},
               Slide::Right);
}
