#include "PunchListReview.h"

#include "PunchItem.h"

namespace {
constexpr int longestText = 50;
}

PunchListReview::PunchListReview(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
    , m_stage(workorder().PunchListWorkflow)
    , m_items(new RowListModel(roles(), this))
{
    connect(&m_selection, &CommitSelection::changed, m_items, &RowListModel::redraw);
    connect(&m_selection, &CommitSelection::changed, this, &PunchListReview::selectionChanged);
    connect(&m_selection, &CommitSelection::changed, this, &View::interruptibleChanged);
}

void PunchListReview::open()
{
    if (data()["editPunchList"] == "true")
        sync().executePunchListPending();

    hub().refresh()->hiddenSync();
    hub().header()->showWoDetailsimple();
    introduce(Screen::PunchListReview, tr("Punch List Items"), Screen::PunchList);
    showView();
    hub().uploads()->loadPendingpunchimg();
    hub().bars()->showbottomPunchList();
}

QString PunchListReview::heading() const
{
    return m_stage == punch::JustCreated ? punch::stageLabel(m_stage) : m_stage.toLower();
}

void PunchListReview::OpenViewPunchListItem(int index)
{
    initialFieldValues(index);
    hub().bars()->hiddebottomPunchList();
    hub().push(Screen::PunchListDetails);
}

void PunchListReview::OpenEditPunchListItem(int index)
{
    initialFieldValues(index);
    hub().bars()->hiddebottomPunchList();
    hub().header()->hiddeWoDetailsimple();
    hub().push(Screen::EditPunchList);
}

// A box ticks only an item that the file still holds under the row's id; one that the synchronisation has given the
// service's id since the list was built is left out of the commit.
void PunchListReview::setTicked(int index, bool ticked)
{
    const QString id = m_items->at(index)["WorkorderPunchID"];
    if (ticked && !containsRow(read(files::punchList), {{"WorkorderPunchID", id}}))
        return;
    m_selection.setTicked(id, ticked);
}

void PunchListReview::commit()
{
    if (isCommitOffered())
        hub().punchListmultipleCommit(m_selection.ids());
}

QList<RowListModel::Role> PunchListReview::roles() const
{
    return {
        {"description", [](const Row &item) { return cut(item["PunchDescription"], longestText); }},
        {"location", [](const Row &item) { return cut(item["LocationName"], longestText); }},
        // Both go by the status exactly as stored, while the stage ignores its letter case.
        {"isDraft", [](const Row &item) { return item["Status"] == "Draft"; }},
        {"isEditable", [](const Row &item) { return item["Status"] != "Cancelled"; }},
        {"isTicked", [this](const Row &item) { return m_selection.contains(item["WorkorderPunchID"]); }},
    };
}

void PunchListReview::showView()
{
    const GlobalWorkorderDetail &detail = workorder();
    const bool byParty = detail.PunchListFilter == punch::MyItems || detail.PunchListFilter == punch::Responsible;

    Rows items = read(files::punchList);
    items.removeIf([&](const Row &item) {
        const bool listed = byParty ? punch::passesFilter(item, session())
                                    : detail.WBS == punch::everyLocation || item["WBS"] == detail.WBS;
        return !listed || punch::checkWorkFlow(item) != m_stage;
    });
    m_items->setRows(items);
    setState(store().exists(files::punchList.in(scope())) ? "normal" : "noRecords");
}

// The synchronisation may have given the item its id, or sent its picture, since the list was built.
void PunchListReview::initialFieldValues(int index)
{
    const Row listed = m_items->at(index);
    const QString id = store().currentId(files::punchList.in(scope()), listed["WorkorderPunchID"]);
    const Row stored = findRow(read(files::punchList), {{"WorkorderPunchID", id}});
    workorder().tmpObj = stored.isEmpty() ? listed : stored;
}
