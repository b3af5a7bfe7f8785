#pragma once

#include "DocumentList.h"

// The plans and specifications, in the order of the file, under the headings that the service puts among them. A tap
// on a document opens its file.
class PlansSpecsChildGeneral : public DocumentList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    PlansSpecsChildGeneral(MainContainer &hub, const ViewData &data);

public slots:
    void goToSpecs(int index);

protected:
    Download download() const override;

private:
    void showPlanRoomPS() const;

    // Of the document tapped last.
    QString m_specName; // Its file name.
    QString m_specFolder;
};
