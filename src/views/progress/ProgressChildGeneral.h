#pragma once

#include "Report.h"
#include "views/common/ModuleView.h"

// The cards of a day's reports, from the work order's files, inside the report frame.
//
// States: "loaginDailyProgress", "DailyProgress", "noRecords".
class ProgressChildGeneral : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *cards MEMBER m_cards CONSTANT)

public:
    enum Section { Weather, Census, Observations, Photos };
    Q_ENUM(Section)

    ProgressChildGeneral(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void showSection(int card, ProgressChildGeneral::Section section);

protected:
    // Shows a card for each of the reports that the user may see. A card is numbered by its report's place among
    // `reports`, so the numbers of the cards shown may have gaps.
    void showReports(const Rows &reports);
    Rows ofDay(const Rows &reports) const;
    // A report's weather, counts and status, from the sections that the device holds.
    virtual Row cardOf(const Row &report, const SectionRows &rows) const;
    virtual QString day() const;
    // The screen that a section of a card opens.
    virtual Screen screenOf(Section section) const;

private:
    void purgeOtherDays();
    void download();

    RowListModel *const m_cards;
    QList<ReportRef> m_reports; // Of the cards, in their order.
    bool m_weatherFailed = false;
};
