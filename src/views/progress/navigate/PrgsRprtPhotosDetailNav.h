#pragma once

#include "views/progress/PrgsRprtPhotosDetail.h"

// The photos of a report of another day, as the back office holds them, each with its picture from the attachment
// host. The refresh and the frame stay those of the report frame.
class PrgsRprtPhotosDetailNav : public PrgsRprtPhotosDetail
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using PrgsRprtPhotosDetail::PrgsRprtPhotosDetail;

    void open() override;
    QString emptyText() const override { return {}; }

protected:
    void getDataView(bool force) override;
    void showPicture(AttachedPicture &picture, const Row &photo, const Rows &pictureQueue) override;
    Screen editor() const override { return Screen::EditPhotoNav; }
};
