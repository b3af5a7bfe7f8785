/*
 * Lists the RFI rows grouped by the short name of their document and, on a tap, finds the row
 * again among the source rows to fill in the address of its report.
 */
#include "RFIChildGeneral.h"

#include "DocumentRules.h"
#include "services/Links.h"

namespace {

// Both the heading role and the grouping use this function, so the rows brought together are those
// that show the same heading.
QString kindOf(const Row &rfi)
{
    return rfi["DialogDocumentShortName"];
}

} // namespace

RFIChildGeneral::RFIChildGeneral(MainContainer &hub, const ViewData &data)
    : DocumentList(hub, data, "RFI", {{"heading", kindOf}, {"line", documents::rfiLine}, {"status", "DialogStatus"}})
{
}

Download RFIChildGeneral::download() const
{
    return {files::rfis.in(scope()),
            [scope = scope()](ServTarnwell &service) { return service.getRFI(scope.companyLogin, scope.workorderId); }};
}

Rows RFIChildGeneral::arranged(const Rows &rows) const
{
    return groupedBy(rows, kindOf);
}

void RFIChildGeneral::showPlanRoomRFI(int index) const
{
    // Of rows that share an id, the first is the one opened.
    const Row rfi = findRow(m_source, {{"UniqueDialogID", m_rows->at(index)["UniqueDialogID"]}});
    // The index counts in m_rows, so the source row is matched by its id and not by its place;
    // without a match no page opens.
    if (rfi.isEmpty())
        return;
    openLink(links::rfiReport(user(), {.workorderId = workorder().WorkorderID,
                                       .companyLogin = user().CompanyLogin,
                                       .dialogId = rfi["DialogID"],
                                       .dialogStatus = rfi["DialogStatus"],
                                       .uniqueDialogId = rfi["UniqueDialogID"],
                                       .dialogDocumentId = rfi["DialogDocumentID"]}));
}
