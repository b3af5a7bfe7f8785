#pragma once

#include "DocumentList.h"

// The RFIs, under the short name of their kind of document. A tap opens an RFI's report page.
class RFIChildGeneral : public DocumentList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    RFIChildGeneral(MainContainer &hub, const ViewData &data);

public slots:
    void showPlanRoomRFI(int index) const;

protected:
    Download download() const override;
    Rows arranged(const Rows &rows) const override;
};
