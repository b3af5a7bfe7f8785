#include "ProgressReportObsNav.h"

#include "valueObjects/Dates.h"
#include "views/progress/navigate/OnlineReport.h"

using namespace std::chrono_literals;

void ProgressReportObsNav::open()
{
    // A card's report is taken whole, empty values too: an author or user left over from the report chosen before
    // would stand for this one. Pushed without it, back from the settings or the detail, the sections keep the report
    // already chosen.
    if (workorder().DailybandSelected == "edit" && data().values.contains("DailyReportIDSelected")) {
        workorder().DailyReportIDSelected = data()["DailyReportIDSelected"];
        workorder().AuthorSelected = data()["AuthorSelected"];
        workorder().DialogStatusSelected = data()["DialogStatusSelected"];
        workorder().ReportUserIDSelected = data()["ReportUserIDSelected"];
    }
    ProgressReportObs::open();
}

// The text, and the report that it needs, go on when the screen is left; then the hub tells of a failure.
void ProgressReportObsNav::save(const QString &text)
{
    if (m_writing)
        return;
    // After a lost answer for a report none is asked for again from here: it may have been made.
    if (m_reportMayExist && online::sectionReport(workorder()).isEmpty()) {
        panels()->holdText(text);
        return toast(tr("Error updating..."), 3000ms);
    }
    m_writing = true;
    const online::WriteEnd end(*this, tr("The observation could not be saved."));
    const QString company = user().CompanyLogin;
    const QString section = workorder().CensusWorkerObsShortDesc;
    // The frame shows today once the text is written.
    workorder().ProgressReportDate = clock().today();
    if (const QString reportId = online::sectionReport(workorder()); !reportId.isEmpty()) {
        toast(tr("Updating..."), 3000ms);
        return end.await(service().updateObservations(company, reportId, section, text),
                         [this](const Reply &reply) { written(reply); });
    }
    const GlobalLoginUser &user = this->user();
    const CallToken call = service().saveDailyReport(user.CompanyLogin, workorder().WorkorderID, user.UserID,
                                                     toWireDate(clock().today()), "", "");
    ServTarnwell &service = this->service();
    online::addToMadeReport(
        call, true, end,
        [=, &service](const QString &reportId) { return service.updateObservations(company, reportId, section, text); },
        [this, text](bool answerLost) {
            fail();
            // A report whose answer was lost may have been made, and a back office that does not merge reports would
            // hold two of the user on that day after a second try: the text stays, without its Save.
            if (answerLost) {
                m_reportMayExist = true;
                panels()->holdText(text);
            }
        },
        [this](const Reply &reply) { written(reply); });
}

void ProgressReportObsNav::written(const Reply &reply)
{
    if (reply.failed())
        return fail();
    panels()->close();
    workorder().DailybandSelected.clear();
    hub().push(Screen::ProgressReportObsNav, {}, Slide::Right);
}

void ProgressReportObsNav::fail()
{
    m_writing = false;
    toast(tr("Error updating..."), 3000ms);
}

void PrgsRptObsChildNav::loadSections()
{
    const CallToken call =
        service().getObservations(online::sectionReport(workorder()), user().UserID, user().CompanyLogin);
    awaitShownOrFail(call, [this](const Reply &reply) { showSections(reply.rows); });
}

ReportRules::Refusal PrgsRptObsChildNav::toWrite(const Row &section) const
{
    // Whoever opened them, the sections are those of a report chosen on a card.
    const ReportRef report = ReportRef::selected(workorder());
    const ReportRules::Refusal refusal =
        ReportRules(session()).toWriteObservation(report, true, section["StringRoles"]);
    // Without the right, a report without a status is not one in Draft.
    if (refusal == ReportRules::NoRight && report.status.isEmpty() && !may(Right::EditProgressReport))
        return ReportRules::NotDraftToAdd;
    return refusal;
}

void PrgsRprtObsDetailNav::open()
{
    // The sections, shown again by the back button without data, keep the report that the session holds.
    workorder().DailybandSelected.clear();
    hub().header()->showGeneralTitle(tr("Observation Detail"));
    hub().routes().GlobalPageBack = Screen::ProgressReportObsNav;
    present();
}

void PrgsRprtObsDetailNav::save(const QString &text)
{
    if (text == content())
        return panels()->close();
    if (m_writing)
        return;
    m_writing = true;
    const CallToken call = service().updateObservations(user().CompanyLogin, online::sectionReport(workorder()),
                                                        data()["ObsShortDesc"], text);
    // The text goes on when the screen is left; then the hub tells of a failure.
    online::WriteEnd(*this, tr("The observation could not be saved.")).await(call, [this, text](const Reply &reply) {
        m_writing = false;
        if (reply.failed())
            return toast(tr("Error updating..."), 3000ms);
        panels()->close();
        showWritten(text);
    });
}
