#include "AddEditCensusCompanyNav.h"

// The chosen report's day as it is stored; with none, today's, which the report frame then shows too.
QString AddEditCensusCompanyNav::takeDay()
{
    if (!workorder().DateSubmittedSelectedFull.isEmpty())
        return workorder().DateSubmittedSelectedFull;
    workorder().ProgressReportDate = clock().today();
    return formats().shortDate(clock().today());
}
