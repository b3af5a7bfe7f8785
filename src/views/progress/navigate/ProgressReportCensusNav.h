#pragma once

#include "views/progress/ProgressReportCensus.h"
#include "views/progress/navigate/OnlineReport.h"

// The census lines of a report of another day, as the back office holds them. The refresh and the frame stay those
// of the report frame, which this list leads back to.
class ProgressReportCensusNav : public ProgressReportCensus
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using ProgressReportCensus::ProgressReportCensus;

    void open() override;

protected:
    void getDataView(bool force) override;
    Screen detail() const override { return Screen::PrgsRprtCensusCompanyNav; }
};

// A census line of a report of another day, from the list.
class PrgsRprtCensusCompanyNav : public PrgsRprtCensusCompany
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using PrgsRprtCensusCompany::PrgsRprtCensusCompany;

    void open() override;

protected:
    Screen editor() const override { return Screen::AddEditCensusDetailNav; }
};
