#pragma once

#include "views/progress/ProgressReportObs.h"

// The observations of a report of another day, as the back office holds them. A first text of a section goes to the
// back office at once; the sections are then shown again as it holds them.
class ProgressReportObsNav : public ProgressReportObs
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using ProgressReportObs::ProgressReportObs;

    void open() override;

protected:
    void save(const QString &text) override;
    Screen self() const override { return Screen::ProgressReportObsNav; }
    Screen sectionList() const override { return Screen::PrgsRptObsChildNav; }
    // Its list asks the back office at every opening; the flag would only make today's cards download.
    bool passesRefreshDown() const override { return false; }
    // The box waits for a tap before the keyboard comes up.
    bool focusesEntry() const override { return false; }

private:
    void written(const Reply &reply);
    void fail();

    bool m_writing = false;
    bool m_reportMayExist = false;
};

// The sections of a report of another day, from the back office.
class PrgsRptObsChildNav : public PrgsRptObsChild
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using PrgsRptObsChild::PrgsRptObsChild;

protected:
    void loadSections() override;
    // The reply holds the report's sections alone.
    Rows ofReport(const Rows &rows) const override { return rows; }
    ReportRules::Refusal toWrite(const Row &section) const override;
    Screen detail() const override { return Screen::PrgsRprtObsDetailNav; }
};

// A section's text of a report of another day, changed at the back office.
class PrgsRprtObsDetailNav : public PrgsRprtObsDetail
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using PrgsRprtObsDetail::PrgsRprtObsDetail;

    void open() override;

protected:
    void save(const QString &text) override;

private:
    bool m_writing = false;
};
