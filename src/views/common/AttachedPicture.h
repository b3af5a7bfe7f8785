#pragma once

#include "context/AppView.h"

// The picture of a record as a screen shows it: the copy on the device, the one at the company's attachment address,
// or a message in its place, and under it a note. PictureFrame draws it.
class AttachedPicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A picture belongs to its screen")
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY changed)
    Q_PROPERTY(bool uploadOffered MEMBER m_uploadOffered NOTIFY changed)

public:
    AttachedPicture(Context &context, QObject *parent);
    ~AttachedPicture() override;

    void showNothing();
    void showBytes(const QByteArray &bytes);
    // From the attachment host's folder: "PunchList", "ExpReimb" or "ProgressRep". Offline it asks for a connection.
    // `missing` is what shows when the back office has no such picture; any other failure says so.
    void showUploaded(const QString &folder, const QString &fileName,
                      const QString &missing = tr("The image does not exist."));
    // A picture that waits on the device, if its file is there, with the note that says so. Where it could be sent
    // now, the note points to the upload button and offers it.
    void showWaiting(const StorePath &file, bool couldBeSent);
    void showMessage(const QString &message);

    void setNote(const QString &note, bool uploadOffered = false);
    void setUploadOffered(bool offered) { setNote(m_note, offered); }

    const QUrl &source() const { return m_source; }

signals:
    void changed();

private:
    Context &m_context;
    QUrl m_source;
    QString m_message;
    QString m_note;
    bool m_loading = false;
    bool m_uploadOffered = false;
    int m_showing = 0; // Tells a late download that something else is shown by now.
};
