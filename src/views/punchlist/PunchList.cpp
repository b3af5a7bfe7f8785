/*
 * Loads the locations, then the responsible parties, and only then shows the stage cards in the
 * inner navigator. The filter panels offer those two lists, and a choice ends in applyFilter(),
 * which stores the filter in workorder() and pushes a new cards view. The cards read the filter
 * from there, so workorder() is the link between this frame and its child.
 */
#include "PunchList.h"

#include "PunchItem.h"

namespace {
constexpr int longestFilterName = 20;
}

void PunchList::open()
{
    // Coming back from adding an item starts the sending of pending punch items before the lists
    // are loaded.
    if (data()["addPunchList"] == "true")
        sync().executePunchListPending();

    hub().header()->showWoDetailsimple();
    introduce(Screen::PunchList, tr("Punch List"), Screen::MenuWorkorder);
    workorder().DailyProgressID.clear();
    if (isOnline())
        hub().refresh()->PunchListshowSync();
    else
        hub().refresh()->hiddenSync();

    // The cards view reads this flag when it opens and then asks for a download of the punch list,
    // so it must be set before loadLocations() leads to that view.
    if (data().zyncData)
        workorder().Refresh = "true";
    loadLocations();
}

void PunchList::touchFilter()
{
    flash(
        m_filterMarked, [this] { emit changed(); }, [this] { chooseFilter(); });
}

void PunchList::loadLocations()
{
    // Offline and a missing file are handled first, each with its own screen, and either one ends
    // the chain: the responsible parties are not loaded and no cards are pushed.
    load(downloads::locations(scope()), data().zyncData, [this](const LoadedList &locations) {
        if (locations.end == LoadedList::Offline) {
            hub().bars()->hiddebottomPunchList();
            return showNoNetwork();
        }
        if (!locations.onDevice)
            return showLoadFailure();
        m_locations = locations.rows;
        // Only an opening from the stored file brings the punch bar in; a download leaves it as it was.
        if (locations.end == LoadedList::Stored) {
            hub().bars()->showbottomPunchList();
            hub().uploads()->loadPendingpunchimg();
        }
        // Started from inside the callback, so the parties follow only once the locations are
        // there.
        loadResponsibles();
    });
}

void PunchList::loadResponsibles()
{
    loadOrExplain(downloads::responsibles(scope()), data().zyncData, [this](const Rows &responsibles) {
        m_responsibles = responsibles;
        setState("PunchList");
        // The cards come last because the frame is complete only with both lists in place.
        m_cards.pushView(Screen::PunchListChildGeneral, {}, Slide::None);
    });
}

void PunchList::chooseFilter()
{
    const Rows options{{{"selected", "Workflow"}, {"text", tr("Workflow")}},
                       {{"selected", punch::MyItems}, {"text", tr("My Punch Items")}},
                       {{"selected", punch::Responsible}, {"text", tr("Responsible")}},
                       {{"selected", "Location"}, {"text", tr("Location")}}};
    const QString &filter = workorder().PunchListFilter;
    // An empty filter stands for the first option. A location filter holds a WBS code, which is
    // not among the options, so the search finds nothing and the last option, Location, is marked
    // below.
    const qsizetype current = filter.isEmpty() ? 0 : indexOfRow(options, {{"selected", filter}});

    panels()->choose({.state = "Filter",
                      .title = tr("Filter"),
                      .listName = "lstFilter",
                      .rows = options,
                      .currentIndex = current < 0 ? options.size() - 1 : current,
                      .renderer = "FilterRenderer"},
                     [this](const Row &option) {
                         // Workflow and My Punch Items apply at once, with Workflow clearing the
                         // filter. The other two need a second choice, so the filter in force
                         // stays until that one is made.
                         if (option["selected"] == "Workflow")
                             applyFilter({}, option["text"]);
                         else if (option["selected"] == punch::MyItems)
                             applyFilter(punch::MyItems, option["text"]);
                         else if (option["selected"] == punch::Responsible)
                             chooseResponsible();
                         else
                             chooseLocation();
                     });
}

void PunchList::chooseLocation()
{
    panels()->choose({.state = "Locationfilter",
                      .title = tr("Location Filter"),
                      .listName = "lstLocation",
                      .rows = m_locations,
                      .text = "LocationName",
                      .renderer = "LocationRenderer"},
                     [this](const Row &location) {
                         // The WBS code itself becomes the filter, which is how
                         // punch::passesFilter() knows a location from the two named filters. Only
                         // the title is cut to 20 characters.
                         applyFilter(location["WBS"],
                                     tr("Location > %1").arg(cut(location["LocationName"], longestFilterName)));
                     });
}

void PunchList::chooseResponsible()
{
    panels()->choose({.state = "Responsiblefilter",
                      .title = tr("Responsible Filter"),
                      .listName = "lstResponsible",
                      .rows = m_responsibles,
                      .text = "Responsible",
                      .renderer = "ResponsibleRenderer"},
                     [this](const Row &party) {
                         // Set before applyFilter(), because the cards view pushed there compares
                         // each item's EntityID with this value.
                         workorder().PunchListFilterEntityID = party["EntityID"];
                         applyFilter(punch::Responsible, cut(party["Responsible"], longestFilterName));
                     });
}

void PunchList::applyFilter(const QString &filter, const QString &title)
{
    // Filter and title change together, before the signal and the push, so the frame's title and
    // the new cards agree.
    workorder().PunchListFilter = filter;
    workorder().PunchListfilterTitle = title;
    emit changed();
    // The counts depend on the filter, so a fresh view is pushed to work them out again.
    m_cards.pushView(Screen::PunchListChildGeneral, {}, Slide::Down);
}
