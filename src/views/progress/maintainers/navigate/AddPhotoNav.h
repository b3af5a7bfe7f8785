#pragma once

#include "views/progress/maintainers/AddPhoto.h"

// A further photo of the user's report of today, sent to the back office at once: the picture is uploaded, then
// registered on the report, which the back office makes first when the user has none.
class AddPhotoNav : public AddPhoto
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using AddPhoto::AddPhoto;

    void open() override;
    void cancel() override;

protected:
    void write() override;
    QString pictureName(const QDateTime &now) const override;
};
