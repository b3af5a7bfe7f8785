#pragma once

#include "store/Catalogue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MainContainer;

// The ways in which the user sends waiting pictures on demand: the two upload buttons, and the question about the
// pictures of all favourites.
class PendingPictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the hub")
    Q_PROPERTY(bool punchButtonShown MEMBER m_punchButtonShown NOTIFY changed)
    Q_PROPERTY(bool reportButtonShown MEMBER m_reportButtonShown NOTIFY changed)

public:
    explicit PendingPictures(MainContainer &hub);

    // Each shows its button when the device is online and pictures of the open work order wait.
    void loadPendingpunchimg();
    void loadPendingprogressimg();
    void hiddePendingprogressimg();
    void clearuploadbuttons();

    // Asks the question, when any pictures wait.
    void uploadPendingImageAll();

public slots:
    void uploadPunchPictures();
    void uploadReportPictures();
    void uploadReceipts();
    void answer(bool upload);

signals:
    void changed();

private:
    bool picturesWait(const RecordKind &kind, const Scope &scope) const;
    void setShown(bool &button, bool shown);
    void reportBusy();

    MainContainer &m_hub;
    bool m_punchButtonShown = false;
    bool m_reportButtonShown = false;
};
