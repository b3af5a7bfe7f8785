#pragma once

#include "views/progress/maintainers/EditPhoto.h"

// The description and confidentiality of a photo of a report of another day, changed at the back office at once.
class EditPhotoNav : public EditPhoto
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using EditPhoto::EditPhoto;

    void open() override;
    void cancel() override;

protected:
    void write() override;
    void showPicture() override;
};
