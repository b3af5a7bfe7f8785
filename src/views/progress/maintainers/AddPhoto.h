#pragma once

#include "views/common/AttachedPicture.h"
#include "views/common/FormView.h"

// A new photo of the user's report of today, taken or picked, described and saved without the network.
// States: "normal" (camera and library), "preview" (the picture's description, and on Android the picture).
class AddPhoto : public FormView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(AttachedPicture *preview MEMBER m_preview CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(bool confidential MEMBER m_confidential NOTIFY changed)
    // Only Android previews the chosen picture.
    Q_PROPERTY(bool hasPreview READ hasPreview CONSTANT)

public:
    AddPhoto(MainContainer &hub, const ViewData &data);

    void open() override;

    bool hasPreview() const { return device().isAndroid(); }

public slots:
    void takePhoto() { acquire(MediaSource::Kind::Camera); }
    void choosePhoto() { acquire(MediaSource::Kind::Library); }
    void save() override;
    void cancel() override;

signals:
    void changed();

protected:
    // Stores the chosen picture with its description: here on the device, for the queue to send.
    virtual void write();
    // The name under which a picture chosen now is kept and sent.
    virtual QString pictureName(const QDateTime &now) const;

    const QByteArray &pictureBytes() const { return m_picture; }
    const QString &fileName() const { return m_fileName; }
    const QString &fileSize() const { return m_fileSize; }
    const QString &extension() const { return m_extension; }
    const QString &description() const { return m_description; }
    bool isConfidential() const { return m_confidential; }

private:
    void acquire(MediaSource::Kind source);
    void chosen(const MediaFile &file);

    AttachedPicture *const m_preview;
    QByteArray m_picture;
    QString m_localId;
    QString m_fileName;
    QString m_fileSize;
    QString m_extension;
    QString m_description;
    bool m_confidential = false;
};
