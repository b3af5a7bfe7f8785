#pragma once

#include "Report.h"
#include "views/common/AttachedPicture.h"
#include "views/common/ModuleView.h"

// The photos of one report, each with its picture from the attachment host or, while it waits, from the device.
// States: "loading", "normal"; the zoom is a panel.
class PrgsRprtPhotosDetail : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *photos MEMBER m_photos CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString dateText MEMBER m_dateText NOTIFY shown)
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY shown)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    PrgsRprtPhotosDetail(MainContainer &hub, const ViewData &data);

    void open() override;

    QString author() const { return workorder().AuthorSelected; }
    // What an empty list says, if anything.
    virtual QString emptyText() const { return tr("There are no Photos on File!"); }

public slots:
    void showphotozoom(const QUrl &source);
    void goToEditPhotos(int index);

signals:
    void shown();

protected:
    // Where the photos come from: here the work order's file, downloaded when it is missing or forced.
    virtual void getDataView(bool force);
    void showPhotos(Rows listed);
    virtual void showPicture(AttachedPicture &picture, const Row &photo, const Rows &pictureQueue);
    virtual Screen editor() const { return Screen::EditPhoto; }

private:
    // The report's photos among these, as the store keeps them.
    Rows ownPhotos(const Rows &rows);

    RowListModel *const m_photos;
    QList<AttachedPicture *> m_pictures; // One for each photo, in the same order.
    QString m_dateText;
    bool m_editable = false;
};
