#include "Routes.h"

#include "MainContainer.h"

Routes::Routes(MainContainer &hub)
    : m_hub(hub)
{
}

void Routes::click_Back()
{
    const Screen target = GlobalPageBack;
    sendQueuesOf(GlobalPageCurrent);
    if (target == Screen::MenuWorkorder)
        m_hub.enterState("State1");
    m_hub.push(target, backData(target), Slide::Right);
    arrangeFrameFor(target);
}

void Routes::RefreshPage()
{
    const Screen screen = GlobalPageCurrent;
    const std::optional<Row> values = refreshValues(screen);
    if (!values)
        return;

    if (screen == Screen::Expenses)
        sendQueuesOf(screen);
    if (screen == Screen::ProgressReportCensus || screen == Screen::PrgsRprtPhotosDetail)
        m_hub.bars()->hiddebottomProgress();
    m_hub.push(screen, {.zyncData = true, .values = *values});
    m_hub.refresh()->beginRefresh();
}

void Routes::sendQueuesOf(Screen screen)
{
    Synchroniser &sync = m_hub.sync();
    switch (screen) {
    case Screen::PunchList:
        return sync.executePunchListPending(Pictures::AfterRecords);
    case Screen::Expenses:
        return sync.executeExpensesPending(Pictures::AfterRecords);
    case Screen::ProgressReport:
        sync.executeWeatherPending();
        sync.executeCensusPending();
        sync.executeObsPending();
        return sync.executeProgressListPending(Pictures::AfterRecords);
    default:
        break;
    }
}

void Routes::arrangeFrameFor(Screen target)
{
    Header &header = *m_hub.header();
    AddBars &bars = *m_hub.bars();
    switch (target) {
    case Screen::Favorites:
        header.hiddeWoDetail();
        return bars.hide();
    case Screen::MenuWorkorder:
        bars.hide();
        return m_hub.refresh()->hiddenSync();
    case Screen::PunchListReview:
        bars.hide();
        return header.showWoDetailsimple();
    case Screen::PunchList:
    case Screen::ProgressReport:
        return header.showWoDetailsimple();
    case Screen::TeamMembers:
        m_hub.offerRefreshIfOnline();
        return header.headerWoGeneral();
    case Screen::ProgressReportObs:
        return bars.hiddebottomProgress();
    default:
        break;
    }
}

// The named values of the chosen report.
Row Routes::selection(std::initializer_list<const char *> keys) const
{
    const GlobalWorkorderDetail &workorder = m_hub.workorder();
    const Row all{{"DailyReportIDSelected", workorder.DailyReportIDSelected}, {"AuthorID", workorder.AuthorID}};

    Row values{{"AuthorSelected", workorder.AuthorSelected},
               {"DialogStatusSelected", workorder.DialogStatusSelected},
               {"ReportUserIDSelected", workorder.ReportUserIDSelected}};
    for (const char *key : keys)
        values.set(key, all[key]);
    return values;
}

ViewData Routes::backData(Screen target) const
{
    switch (target) {
    case Screen::ProgressReportObs:
    case Screen::ProgressReportCensusNav:
        return {.values = selection({"DailyReportIDSelected"})};
    case Screen::ProgressReportCensus:
        return {.values = selection({"DailyReportIDSelected", "AuthorID"})};
    case Screen::PrgsRprtPhotosDetail:
    case Screen::PrgsRprtPhotosDetailNav:
    // Reached back from the settings; it finds its photo's waiting picture by the report's user.
    case Screen::EditPhoto:
        return {.values = selection({})};
    default:
        return {};
    }
}

// None for a screen that the refresh does not open again, such as the editors and observations of other days, which
// read the back office each time they are opened.
std::optional<Row> Routes::refreshValues(Screen screen) const
{
    const GlobalWorkorderDetail &workorder = m_hub.workorder();
    const GlobalGenericDetails &details = m_hub.session().details;
    switch (screen) {
    case Screen::Favorites:
    case Screen::TeamMembers:
    case Screen::PunchList:
    case Screen::ProgressReport:
    case Screen::ProgressReportCensus:
    case Screen::ProgressReportObs:
    case Screen::AddEditWeather:
    case Screen::AddEditCensusCompany:
    case Screen::Expenses:
    case Screen::RFI:
    case Screen::PlansSpecs:
    case Screen::Submittals:
    case Screen::Profile:
    case Screen::CompanyProfile:
    case Screen::Schedule:
        return Row();
    case Screen::PrgsRprtPhotosDetail:
        return selection({});
    case Screen::AddEditCensusDetail:
        if (workorder.EditCensusBand == "Edit")
            return Row{{"band", "Edit"}, {"UniqueID", workorder.EditCensusUniqueID}};
        return Row{{"band", workorder.EditCensusBand}};
    case Screen::AddEditExpenses: {
        Row values = details.EAband == "Edit" ? details.expense : Row();
        values.set("band", details.EAband);
        return values;
    }
    default:
        return std::nullopt;
    }
}
