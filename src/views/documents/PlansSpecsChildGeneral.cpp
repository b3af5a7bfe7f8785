/*
 * Lists the plan and specification rows together with their heading rows, and on a tap keeps the
 * row's file name and folder as members, from which the link is then built.
 */
#include "PlansSpecsChildGeneral.h"

#include "DocumentRules.h"
#include "services/Links.h"

PlansSpecsChildGeneral::PlansSpecsChildGeneral(MainContainer &hub, const ViewData &data)
    : DocumentList(
        hub, data, "PlansSpecs",
        {{"isHeading", documents::isPlansHeading},
         {"line",
          [](const Row &row) {
              return documents::isPlansHeading(row) ? documents::plansHeading(row) : documents::specTitle(row);
          }},
         {"detail",
          [](const Row &row) { return documents::isPlansHeading(row) ? QString() : documents::specDetail(row); }},
         {"hasDocument", [](const Row &row) { return !row["FileName"].isEmpty(); }}})
{
}

Download PlansSpecsChildGeneral::download() const
{
    // The scope is copied into the closure, so the request keeps the company and work order of
    // this moment and needs nothing from the view.
    return {files::plansSpecs.in(scope()), [scope = scope()](ServTarnwell &service) {
                return service.getPlansSpecs_v2(scope.companyLogin, scope.workorderId);
            }};
}

void PlansSpecsChildGeneral::goToSpecs(int index)
{
    const Row row = m_rows->at(index);
    // Headings sit in the same model as documents, so an index can land on one. Leaving here keeps
    // the document tapped before.
    if (row.isEmpty() || documents::isPlansHeading(row))
        return;
    m_specName = row["FileName"];
    m_specFolder = row["UploadsFolder"];
    showPlanRoomPS();
}

void PlansSpecsChildGeneral::showPlanRoomPS() const
{
    // Unlike the other documents', this address has the company login trimmed.
    if (!m_specName.isEmpty())
        openLink(links::document(user(), documents::trimmedLogin(user().CompanyLogin), m_specFolder, m_specName));
}
