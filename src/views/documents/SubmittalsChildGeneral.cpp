/*
 * Lists the submittals grouped by their heading and, on a tap, searches the source rows for a
 * document that belongs to the tapped id.
 */
#include "SubmittalsChildGeneral.h"

#include "DocumentRules.h"
#include "services/Links.h"

SubmittalsChildGeneral::SubmittalsChildGeneral(MainContainer &hub, const ViewData &data)
    : DocumentList(
        hub, data, "Submittals",
        {{"heading", documents::submittalHeading}, {"subject", "Subject"}, {"status", "DelTransReturnedStatus"}})
{
}

Download SubmittalsChildGeneral::download() const
{
    return {files::submittals.in(scope()), [scope = scope()](ServTarnwell &service) {
                return service.getSubmittals(scope.companyLogin, scope.workorderId);
            }};
}

Rows SubmittalsChildGeneral::arranged(const Rows &rows) const
{
    return groupedBy(rows, documents::submittalHeading);
}

void SubmittalsChildGeneral::showPlanRoomPS(int index) const
{
    const QString id = m_rows->at(index)["DeliverableUniqueID"];
    // Rows can share an id. The first of them that has a file name is opened, so one without a
    // document does not end the search; when none has a file, nothing opens.
    for (const Row &row : m_source) {
        const documents::Attachment document = documents::submittalDocument(row);
        if (!document.fileName.isEmpty() && row["DeliverableUniqueID"] == id)
            return openLink(links::document(user(), user().CompanyLogin, document.folder, document.fileName));
    }
}
