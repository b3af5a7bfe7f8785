#pragma once

#include "session/GlobalWorkorderDetail.h"

// The screens of other days write to the back office at once and keep nothing on the device.
namespace online {

// The report whose section is open: the one chosen on its card, or else the user's own.
inline QString sectionReport(const GlobalWorkorderDetail &workorder)
{
    return workorder.DailyReportIDSelected.isEmpty() ? workorder.DailyProgressID : workorder.DailyReportIDSelected;
}

// The report that an addition goes to; empty when the back office has to make the user's report first.
inline QString reportToAddTo(const GlobalWorkorderDetail &workorder)
{
    const QString id = sectionReport(workorder);
    return id == "0" ? QString() : id;
}

} // namespace online
