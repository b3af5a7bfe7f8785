#pragma once

#include "views/progress/maintainers/AddEditCensusCompany.h"

// The company of a new census line of a report of another day.
class AddEditCensusCompanyNav : public AddEditCensusCompany
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using AddEditCensusCompany::AddEditCensusCompany;

protected:
    Screen self() const override { return Screen::AddEditCensusCompanyNav; }
    Screen editor() const override { return Screen::AddEditCensusDetailNav; }
    // A download asked for replaces the scopes on the device.
    bool refreshesScopes() const override { return data().zyncData; }
    // The report's day as it is kept; without one, today, where the frame then opens.
    QString dayText() override
    {
        if (!workorder().DateSubmittedSelectedFull.isEmpty())
            return workorder().DateSubmittedSelectedFull;
        workorder().ProgressReportDate = clock().today();
        return formats().shortDate(clock().today());
    }
};
