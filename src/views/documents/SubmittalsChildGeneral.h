#pragma once

#include "DocumentList.h"

// The submittals, under the work order or change order that each belongs to. A tap opens a submittal's document.
class SubmittalsChildGeneral : public DocumentList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    SubmittalsChildGeneral(MainContainer &hub, const ViewData &data);

public slots:
    void showPlanRoomPS(int index) const;

protected:
    Download download() const override;
    Rows arranged(const Rows &rows) const override;
};
