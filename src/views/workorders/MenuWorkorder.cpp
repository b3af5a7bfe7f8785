/*
 * Resets what an earlier visit left in the session's work order, then puts up the menu and its
 * header.
 */
#include "MenuWorkorder.h"

MenuWorkorder::MenuWorkorder(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "loadingWOGeneral")
{
}

void MenuWorkorder::open()
{
    // What the modules remember lasts for one visit.
    workorder().ProgressReportDate = {};
    workorder().punchDefaults = {};
    workorder().Refresh.clear();

    introduce(Screen::MenuWorkorder, user().FirstName, Screen::Favorites);
    setState("WorkorderGeneral");
    hub().header()->headerWoGeneral();
    hub().uploads()->clearuploadbuttons();
}

void MenuWorkorder::openPunchList()
{
    // Cleared before the push, so that the punch list doesn't start with the filter of an earlier
    // visit.
    workorder().PunchListFilter.clear();
    workorder().PunchListfilterTitle = tr("Workflow");
    hub().push(Screen::PunchList);
}
