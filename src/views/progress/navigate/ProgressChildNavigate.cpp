/*
 * Asks the service for the daily reports of the chosen day and passes the rows of the reply to
 * showReports(). day() supplies the date for the request, cardOf() adds the service's own wording
 * to the general card, and screenOf() names the online screen that a section opens.
 */
#include "ProgressChildNavigate.h"

#include "valueObjects/Dates.h"

void ProgressChildNavigate::open()
{
    // Emptied before the online check, so an "edit" left by an earlier card does not outlive this
    // opening, even offline.
    workorder().DailybandSelected.clear();
    if (!isOnline()) {
        setState("nonetwork");
        hub().bars()->hiddebottomProgress();
        return;
    }
    // Nothing of another day is kept on the device, so there is no copy to fall back on.
    awaitShownOrFail(service().getDailyReports_v4(workorder().WorkorderID, user().UserID, day(), user().CompanyLogin),
                     [this](const Reply &reply) { showReports(reply.rows); });
}

QString ProgressChildNavigate::day() const
{
    // Without a valid chosen date the request goes out for today.
    const QDate chosen = workorder().ProgressReportDate;
    return toWireDate(chosen.isValid() ? chosen : clock().today());
}

Row ProgressChildNavigate::cardOf(const Row &report, const SectionRows &rows) const
{
    Row card = ProgressChildGeneral::cardOf(report, rows);
    const QString precipitation = report["Precipitation"];
    card.set("weather",
             report["WeatherCondition"] + ", " + report["WeatherTemperature"] + ' ' + user().temperatureUnit());
    // An empty value leaves the line empty instead of showing the label alone; "0.5" gives
    // "Precipitation: 0.5''".
    card.set("precipitation", precipitation.isEmpty() ? QString() : tr("Precipitation: %1''").arg(precipitation));
    card.set("census", '(' + report["CensusCount"] + ')');
    card.set("observations", '(' + report["ObsCount"] + ')');
    card.set("photos", '(' + report["PhotoCount"] + ')');
    return card;
}

Screen ProgressChildNavigate::screenOf(Section section) const
{
    switch (section) {
    case Weather:
        return Screen::AddEditWeatherNav;
    case Census:
        return Screen::ProgressReportCensusNav;
    case Observations:
        return Screen::ProgressReportObsNav;
    case Photos:
        // Photos shares the return after the switch, so that a value outside the four cases gets a
        // screen too.
        break;
    }
    return Screen::PrgsRprtPhotosDetailNav;
}
