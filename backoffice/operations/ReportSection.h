#pragma once

#include "backoffice/Company.h"

namespace demo {

// One of the four parts of a daily report. Each has its own name for the report's day.
struct ReportSection
{
    Table Company::*table;
    const char *dayField;

    // The values that tie a row of this section to the report.
    Record keyOf(const Record &report) const
    {
        return with(pick(report, "WorkorderID UserID"), {{dayField, report["DateSubmitted"]}});
    }

    Table rowsOf(const Company &company, const Record &report) const { return where(company.*table, keyOf(report)); }
};

inline constexpr ReportSection weatherSection{&Company::weather, "DateIssued"};
inline constexpr ReportSection censusSection{&Company::census, "CensusDate"};
inline constexpr ReportSection observationSection{&Company::observations, "DateSubmitted"};
inline constexpr ReportSection photoSection{&Company::photos, "DateCreated"};

} // namespace demo
