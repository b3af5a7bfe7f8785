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
    // Each download replaces the scopes on the device, also the one made because the companies were missing.
    bool refreshesScopes() const override { return true; }
    QString takeDay() override;
};
