/*
 * Loads the punch list, groups the items under the current filter into cards, and shows each
 * card's count per stage. A tap on a count stores the card's WBS code and the stage in
 * workorder(), from where the review list takes them.
 */
#include "PunchListChildGeneral.h"

namespace {

// Follows the order of punch::stages, as stageLabels() does, so that count and label match by
// index. A count of 3 becomes "(3)".
QVariant countsOf(const Row &card)
{
    QStringList counts;
    for (const char *stage : punch::stages)
        counts.append('(' + card[stage] + ')');
    return counts;
}

} // namespace

PunchListChildGeneral::PunchListChildGeneral(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "loadingPunchList")
    , m_cards(new RowListModel({{"cardTitle", "title"}, {"counts", countsOf}}, this))
{
}

void PunchListChildGeneral::open()
{
    if (!isOnline())
        hub().refresh()->hiddenSync();
    // The location and stage of an earlier tap are dropped; showPunchDetail() sets both anew.
    workorder().PunchListWorkflow.clear();
    workorder().WBS.clear();

    // A reply without a list leaves the file, and the cards come from whatever it holds.
    const Download download = downloads::punchList(scope()).onlyReplacedByLists();
    // A finished download counts as a result even when no list is on the device; the failure
    // screen is left for the other ends without a list.
    load(download, workorder().Refresh == "true", [this](const LoadedList &items) {
        if (items.onDevice || items.end == LoadedList::Downloaded)
            showResumeView(items.rows);
        else
            showLoadFailure();
    });
}

QStringList PunchListChildGeneral::stageLabels() const
{
    QStringList labels;
    for (const char *stage : punch::stages)
        labels.append(punch::stageLabel(stage));
    return labels;
}

void PunchListChildGeneral::showPunchDetail(int card, int stage)
{
    // Both values must be in place before the push, because the review list takes its stage from
    // workorder() while it is constructed. The stage is an index into punch::stages, and at()
    // throws when it is out of range.
    workorder().WBS = m_cards->at(card)["WBS"];
    workorder().PunchListWorkflow = punch::stages.at(stage);
    hub().bars()->hiddebottomPunchList();
    hub().push(Screen::PunchListReview, {}, Slide::None);
}

void PunchListChildGeneral::showResumeView(const Rows &items)
{
    Rows rows;
    for (const punch::Card &card : punch::cardsOf(items, session())) {
        // A card without a name gets the code for every location, which the review list takes as
        // no limit by location. Other cards pass on their own WBS code.
        Row row{{"title", punch::cardTitle(card, workorder().PunchListFilter)},
                {"WBS", card.name.isEmpty() ? punch::everyLocation : card.wbs}};
        for (size_t index = 0; index < punch::stages.size(); ++index)
            row.set(punch::stages[index], QString::number(card.counts[index]));
        rows.append(row);
    }
    m_cards->setRows(rows);
    setState("punchList");
    hub().refresh()->endRefresh();
}
