#pragma once

#include "views/progress/maintainers/EditPhoto.h"

// The description and confidentiality of a photo of a report of another day, changed at the back office at once. A
// further picture taken or picked here is uploaded on Save and registered on the same report.
class EditPhotoNav : public EditPhoto
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using EditPhoto::EditPhoto;

    void open() override;
    void cancel() override;
    bool picksPictures() const override { return true; }
    void takePhoto() override { acquire(MediaSource::Kind::Camera); }
    void choosePhoto() override { acquire(MediaSource::Kind::Library); }

protected:
    void write() override;
    void showPicture() override;

private:
    struct Picked
    {
        QByteArray bytes;
        QString fileName;
        QString size;
        QString extension;
    };

    void acquire(MediaSource::Kind source);
    void updateDescription();
    void send(const Picked &picked);
    // Keeps a picture whose upload failed for another Save.
    void offerAgain(const Picked &picked);
    // The day under which a picked picture is registered: the report's, or else today.
    QString registrationDay();

    std::optional<Picked> m_picked;
    // The updates that have not been answered.
    int m_updates = 0;
    // A picked picture is out, or has been registered or has failed to be. From then on the form is spent, unless its
    // upload failed: a registration that seemed to fail may have been made, and a second would add the picture twice.
    bool m_pictureSent = false;
    // Why the picture sent last did not reach the report, while this screen was shown.
    QString m_pictureFailure;
};
