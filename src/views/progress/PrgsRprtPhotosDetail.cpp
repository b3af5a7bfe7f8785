/*
 * Shows the photos of the report selected in the work order. Opening selects the report, loads the
 * work order's photo file, keeps the rows that the report owns, writes them to a filtered file and
 * builds one picture object per row. Rows and pictures are tied by position, so the two must be
 * rebuilt together. The selection has to come first, because the filtering, the date and the right
 * to edit are all read back from it.
 */
#include "PrgsRprtPhotosDetail.h"

#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"

namespace {

// A field that is not named here is dropped from the rows shown, so whatever the list, its
// pictures or the photo editor reads has to be in this list.
constexpr std::array listedFields{"UploadID", "WorkorderID", "FileDescription", "Confidential",  "UserID",
                                  "FileSize", "FileName",    "DateCreated",     "FileExtenssion"};

} // namespace

// The picture role finds its object through the row's "position" text, which showPhotos writes. A
// position past the end of m_pictures gives a null pointer, not a crash.
PrgsRprtPhotosDetail::PrgsRprtPhotosDetail(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
    , m_photos(new RowListModel(
          {{"description", "FileDescription"},
           {"confidential", "Confidential"},
           {"picture",
            [this](const Row &photo) { return QVariant::fromValue(m_pictures.value(photo["position"].toInt())); }}},
          this))
{
}

void PrgsRprtPhotosDetail::open()
{
    introduce(Screen::PrgsRprtPhotosDetail, tr("Photos"), Screen::ProgressReport);
    ReportRef::select(workorder(), {{"AuthorSelected", data()["AuthorSelected"]},
                                    {"DialogStatusSelected", data()["DialogStatusSelected"]},
                                    {"ReportUserIDSelected", data()["ReportUserIDSelected"]}});
    if (isOnline())
        hub().refresh()->showSync();
    else
        hub().refresh()->hiddenSync();
    getDataView(data().zyncData);
}

void PrgsRprtPhotosDetail::getDataView(bool force)
{
    // Offline without its file the list says that it could not be fetched: empty, it would read as a report without
    // photos.
    loadOrFail(
        downloads::photos(scope(), workorder().DateSubmittedSelectedFull), force,
        [this](const LoadedList &photos) { showPhotos(ownPhotos(photos.rows)); }, OfflineWithout::Failing);
}

Rows PrgsRprtPhotosDetail::ownPhotos(const Rows &rows)
{
    const ReportRef report = ReportRef::selected(workorder());
    Rows listed;
    for (const Row &row : rows) {
        if (!report.owns(row, "DateCreated"))
            continue;
        Row copy;
        for (const char *field : listedFields)
            copy.set(field, row[field]);
        // The copy holds just the listed fields; the position is added later, so it never reaches
        // the stored file.
        listed.append(copy);
    }
    // The list shows its rows as the store keeps them.
    Change change(store());
    change.write(files::censusPhotosFiltered.in(scope()), listed);
    // If the commit fails, the copies built above are shown instead of the stored rows.
    if (succeeded(change.commit()))
        listed = read(files::censusPhotosFiltered);
    return listed;
}

// The rows are taken by value because each one gets its position before it goes to the model.
void PrgsRprtPhotosDetail::showPhotos(Rows listed)
{
    const ReportRef report = ReportRef::selected(workorder());
    const Rows pictureQueue = read(kinds::photos.pictureQueue);
    // The member is emptied before the old pictures are deleted, so the picture role cannot find a
    // deleted object through it.
    qDeleteAll(std::exchange(m_pictures, {}));
    for (qsizetype position = 0; position < listed.size(); ++position) {
        auto *picture = new AttachedPicture(context(), this);
        showPicture(*picture, listed[position], pictureQueue);
        m_pictures.append(picture);
        // The third photo gets "2" and finds its picture at m_pictures[2].
        listed[position].set("position", QString::number(position));
    }
    m_editable = ReportRules(session()).mayEdit(report);
    // Without a chosen day the screen stands for today, and the frame's day is set to match the
    // date shown.
    if (workorder().DateSubmittedSelected.isEmpty()) {
        workorder().ProgressReportDate = clock().today();
        m_dateText = tr(" on %1").arg(formats().shortDate(clock().today()));
    } else {
        m_dateText = tr(" on %1").arg(formats().shortDate(report.day));
    }
    m_photos->setRows(listed);
    setState("normal");
    emit shown();
    hub().bars()->showbottomProgress();
    hub().refresh()->endRefresh();
}

void PrgsRprtPhotosDetail::showPicture(AttachedPicture &picture, const Row &photo, const Rows &pictureQueue)
{
    const QString id = photo["UploadID"];
    const bool waits =
        containsRow(pictureQueue, {{"LocalImgId", id}, {"UserID", photo["UserID"]}, {"Date", photo["DateCreated"]}});
    const StorePath file = kinds::photos.picture(scope(), getPendingPhotoImageName(store(), scope(), id));

    // A local id means that the photo has no uploaded picture to show: with a queue entry the
    // device's file is shown with a note, without one nothing is.
    if (isLocalId(id)) {
        if (!waits)
            return picture.showNothing();
        picture.showWaiting(file, false);
        return picture.setNote(tr("This record has not been uploaded. please connect to the internet and try again"));
    }
    // An uploaded photo whose picture is still queued also shows the device's file.
    if (waits)
        return picture.showWaiting(file, isOnline());
    picture.showUploaded("ProgressRep", photo["FileName"]);
}

void PrgsRprtPhotosDetail::showphotozoom(const QUrl &source)
{
    // The add bar would stand over the picture.
    hub().bars()->hiddebottomProgress();
    panels()->zoom(source, [this] { hub().bars()->showbottomProgress(); });
}

void PrgsRprtPhotosDetail::goToEditPhotos(int index)
{
    const Row photo = m_photos->at(index);
    // An index without a row gives an empty one, and a report that may not be edited ignores the
    // tap.
    if (photo.isEmpty() || !m_editable)
        return;
    workorder().reportPhoto = photo;
    hub().push(editor(), {.values = {{"AuthorSelected", data()["AuthorSelected"]},
                                     {"DialogStatusSelected", data()["DialogStatusSelected"]},
                                     {"ReportUserIDSelected", data()["ReportUserIDSelected"]}}});
}
