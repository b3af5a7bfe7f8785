/*
 * Opens one document list inside a frame, with the screens, title and state taken from a Kind.
 * open() sets workorder().Refresh before it pushes the list, because the list's own open() reads
 * it to decide whether to force a download.
 */
#include "DocumentFrame.h"

namespace frames {
const DocumentFrame::Kind submittals{Screen::Submittals, Screen::SubmittalsChildGeneral, "vnsubmittalsChild",
                                     "submittals", QT_TRANSLATE_NOOP("DocumentFrame", "Submittals")};
const DocumentFrame::Kind rfi{Screen::RFI, Screen::RFIChildGeneral, "vnRFIChild", "RFI",
                              QT_TRANSLATE_NOOP("DocumentFrame", "RFIs")};
const DocumentFrame::Kind plansSpecs{Screen::PlansSpecs, Screen::PlansSpecsChildGeneral, "vnPlansSpecsChild",
                                     "PlansSpecs", QT_TRANSLATE_NOOP("DocumentFrame", "Plans & Specs")};
} // namespace frames

// The frame keeps a reference to the kind, so the kind must outlive it, as the constants above do.
DocumentFrame::DocumentFrame(MainContainer &hub, const ViewData &data, const Kind &kind)
    : ModuleView(hub, data)
    , m_kind(kind)
{
}

void DocumentFrame::open()
{
    hub().header()->headerWoGeneral();
    introduce(m_kind.self, tr(m_kind.title), Screen::MenuWorkorder);
    // The list reads this as it opens, and clears it once it has asked for the download.
    if (data().zyncData)
        workorder().Refresh = "true";
    setState(m_kind.listState);
    m_list.pushView(m_kind.list, {}, Slide::None);
}
