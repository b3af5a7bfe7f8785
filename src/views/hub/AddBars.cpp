/*
 * Turns a tap on a bottom-bar tile into a new entry screen and works out which tiles are on. A tap
 * marks its tile, waits for the touch feedback, then hides the bar, sets up the session for the
 * entry and has the hub push the screen.
 */
#include "AddBars.h"

#include "MainContainer.h"
#include "valueObjects/Dates.h"

AddBars::AddBars(MainContainer &hub)
    : m_hub(hub)
{
}

void AddBars::permissionProgress()
{
    const GlobalWorkorderDetail &workorder = m_hub.workorder();
    // An empty status counts as open, just like "Draft"; any other text blocks the report.
    const bool reportClosed = !workorder.CensusWorkerOwnStatus.isEmpty() && workorder.CensusWorkerOwnStatus != "Draft";
    m_reportBlocked = workorder.GeneralWOisTeam == "0" || reportClosed || !m_hub.may(Right::AuthorProgressReport)
                      || !m_hub.may(Right::AddProgressReport);
    if (!m_reportBlocked) {
        // Only the exact text "false" switches observations off here; an empty setting leaves the
        // decision to the user's right.
        m_observationOn =
            m_hub.session().permissions.EnableAddObservations != "false" && m_hub.may(Right::AddEditObservations);
        m_censusOn = m_hub.may(Right::AddEditWorkonSite);
        m_photoOn = m_hub.may(Right::AddEditPhotos);
    }
    emit changed();
}

void AddBars::UnableProgress()
{
    m_reportBlocked = true;
    m_censusOn = m_observationOn = m_photoOn = false;
    emit changed();
}

void AddBars::expensesPermission()
{
    m_expenseOn = m_hub.may(Right::AddEditMyExpenses);
    emit changed();
}

void AddBars::tap(AddBars::Tile tile)
{
    // While one tile is marked, further taps are dropped, so a double tap cannot push two screens.
    if (m_marked != NoTile)
        return;
    m_marked = tile;
    emit changed();
    m_hub.after(MainContainer::touchFeedback, [this, bar = m_bar] {
        // The mark goes before the bars are compared, so the tiles respond again even when the tap
        // is dropped because its bar was hidden or replaced meanwhile.
        const Tile tapped = std::exchange(m_marked, NoTile);
        emit changed();
        if (m_bar == bar)
            act(tapped);
    });
}

void AddBars::show(Bar bar)
{
    m_bar = bar;
    emit changed();
}

void AddBars::act(Tile tile)
{
    hide();
    if (tile != Photo)
        m_hub.header()->hiddeWoDetailsimple();

    switch (tile) {
    case Weather:
        startReportEntry(tile);
        return m_hub.push(Screen::AddEditWeather, {}, Slide::Right);
    case Census:
        startReportEntry(tile);
        return m_hub.push(Screen::AddEditCensusCompany);
    case Observation:
        startReportEntry(tile);
        return m_hub.push(Screen::ProgressReportObs);
    case Photo:
        startReportEntry(tile);
        return m_hub.push(Screen::AddPhoto);
    case PunchItem:
        return m_hub.push(Screen::AddPunchList);
    case Expense:
        m_hub.session().details.EAband = "Add";
        return m_hub.push(Screen::AddEditExpenses, {.values = {{"band", "Add"}}});
    case NoTile:
        break;
    }
}

// The tiles always add to the user's own report of today, whichever report was looked at last.
void AddBars::startReportEntry(Tile tile)
{
    GlobalWorkorderDetail &workorder = m_hub.workorder();
    // Has to run before the user is set below, since it empties ReportUserIDSelected too. It
    // leaves DateSubmittedSelectedFull alone, which is why that is cleared separately.
    m_hub.eraseDataSelected();
    workorder.DateSubmittedSelectedFull.clear();
    if (tile == Observation) {
        workorder.DateSubmittedSelectedFull = toWireDate(m_hub.clock().today());
        workorder.ReportUserIDSelected = m_hub.user().UserID;
    }
}
