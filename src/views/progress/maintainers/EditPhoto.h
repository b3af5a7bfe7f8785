#pragma once

#include "views/common/AttachedPicture.h"
#include "views/common/FormView.h"

// The description and confidentiality of a report photo, changed without the network. State: "normal"; the zoom is
// a panel.
class EditPhoto : public FormView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(AttachedPicture *picture MEMBER m_picture CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(bool confidential MEMBER m_confidential NOTIFY changed)
    Q_PROPERTY(bool picksPictures READ picksPictures CONSTANT)
    Q_PROPERTY(QString pickedName MEMBER m_pickedName NOTIFY changed)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString dateText MEMBER m_dateText NOTIFY changed)
    Q_PROPERTY(bool fieldsLocked MEMBER m_fieldsLocked NOTIFY changed)

public:
    EditPhoto(MainContainer &hub, const ViewData &data);

    void open() override;

    QString prompt() const { return workorder().reportPhoto["FileDescription"]; }
    QString author() const { return workorder().AuthorSelected; }
    // Whether a further picture can be taken or picked here, to be added to the report.
    virtual bool picksPictures() const { return false; }

public slots:
    virtual void takePhoto() {}
    virtual void choosePhoto() {}
    void zoom();
    void save() override;
    void cancel() override;

signals:
    void changed();

protected:
    // Stores the description and the flag: here in the work order's file and queue.
    virtual void write();
    virtual void showPicture();
    // Fills the form from the photo chosen in its list.
    void present();
    QString description() const { return m_description; }
    bool isConfidential() const { return m_confidential; }
    AttachedPicture &picture() const { return *m_picture; }
    // The photo's picture that still waits on this device, with the note that says how it gets sent.
    void showWaitingPicture(const StorePath &file);
    // The name of a further picture that is picked, or empty.
    void showPicked(const QString &name);
    // The report's day under its author, as " on " and the day; empty for none.
    void showDay(const QString &text);
    // Holds the description and the flag still while what they said is on its way.
    void lockFields(bool locked);

private:
    AttachedPicture *const m_picture;
    QString m_description;
    bool m_confidential = false;
    QString m_pickedName;
    QString m_dateText;
    bool m_fieldsLocked = false;
};
