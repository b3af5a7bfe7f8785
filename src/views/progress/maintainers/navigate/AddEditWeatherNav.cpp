#include "AddEditWeatherNav.h"

#include "valueObjects/Dates.h"
#include "views/progress/navigate/OnlineReport.h"

#include <QPointer>

using namespace std::chrono_literals;

QString AddEditWeatherNav::heading() const
{
    return online::sectionReport(workorder(), isToday()).isEmpty() ? tr("Add Weather") : tr("Update Weather");
}

void AddEditWeatherNav::loadWeather()
{
    const QString reportId = online::sectionReport(workorder(), isToday());
    if (reportId.isEmpty())
        return showWeather({}, false);
    setState("loading");
    await(service().GetWeatherUpdateNav(user().CompanyLogin, reportId), [this](const Reply &reply) {
        // Without the weather as it stands, a save would overwrite it unseen.
        if (reply.failed())
            return showLoadFailure();
        const Row first = reply.rows.value(0);
        Row weather;
        if (!first.isEmpty()) {
            weather = {{"WeatherPrecipitation", first["WCPrecipitation"]},
                       {"WeatherTemperatureHigh", first["WCTemperatureHigh"]},
                       {"WeatherTemperatureLow", first["WCTemperatureLow"]},
                       {"WeatherCondition", first["WCName"]},
                       // A condition counts only with its name.
                       {"WCID", first["WCName"].isEmpty() ? QString() : first["WCID"]}};
        }
        showWeather(weather, !may(Right::EditProgressReport));
    });
}

// The weather, and the report that it makes, go on when the form is left; then the hub tells of a failure.
void AddEditWeatherNav::write(const Row &values)
{
    setSaving(true);
    const online::WriteEnd end(*this, tr("The weather could not be saved."));
    const QString &company = user().CompanyLogin;
    const QString reportId = online::sectionReport(workorder(), isToday());
    if (!reportId.isEmpty()) {
        toast(tr("Updating..."), 3000ms);
        const CallToken call =
            service().updateWeatherNav(company, values["WCID"], values["WeatherPrecipitation"],
                                       values["WeatherTemperatureHigh"], values["WeatherTemperatureLow"], reportId);
        // The update sets the values, so that it may be sent again after any failure.
        return end.await(call, [this](const Reply &reply) {
            if (reply.failed())
                return fail(false);
            hub().push(Screen::ProgressReport, {}, Slide::Right);
        });
    }

    toast(tr("Saving..."), 3000ms);
    const CallToken call = service().saveDailyReportNav(
        company, workorder().WorkorderID, user().UserID, day(), values["WCID"], values["WeatherPrecipitation"],
        values["WeatherTemperatureHigh"], values["WeatherTemperatureLow"]);
    const QPointer<AddEditWeatherNav> self(this);
    online::keepMadeReport(call, hub(), workorder(), isToday(), [self, end](const QString &reportId, bool answerLost) {
        // Heard only while the form is shown.
        if (!end.heard(reportId.isEmpty()))
            return;
        if (reportId.isEmpty())
            return self->fail(answerLost);
        self->hub().push(Screen::ProgressReport, {}, Slide::Right);
    });
}

bool AddEditWeatherNav::isToday() const
{
    return day() == toWireDate(clock().today());
}

// A report whose answer was lost may have been made, and a back office that does not merge reports would hold two of
// the user on that day after a second try: the form then stays off, and the user leaves by the back button.
void AddEditWeatherNav::fail(bool answerLost)
{
    setSaving(answerLost);
    toast(tr("Error updating..."), 3000ms);
}
