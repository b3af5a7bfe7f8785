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

void AddEditWeatherNav::write(const Row &values)
{
    setSaving(true);
    const QString &company = user().CompanyLogin;
    const QString reportId = online::sectionReport(workorder(), isToday());
    if (!reportId.isEmpty()) {
        toast(tr("Updating..."), 3000ms);
        const CallToken call =
            service().updateWeatherNav(company, values["WCID"], values["WeatherPrecipitation"],
                                       values["WeatherTemperatureHigh"], values["WeatherTemperatureLow"], reportId);
        return await(call, [this](const Reply &reply) {
            if (reply.failed())
                return fail();
            hub().push(Screen::ProgressReport, {}, Slide::Right);
        });
    }

    toast(tr("Saving..."), 3000ms);
    const CallToken call = service().saveDailyReportNav(
        company, workorder().WorkorderID, user().UserID, day(), values["WCID"], values["WeatherPrecipitation"],
        values["WeatherTemperatureHigh"], values["WeatherTemperatureLow"]);
    QPointer<AddEditWeatherNav> self(this);
    online::keepMadeReport(call, &hub(), workorder(), isToday(), [self](const QString &reportId) {
        if (!self || !self->isActive())
            return;
        if (reportId.isEmpty())
            return self->fail();
        self->hub().push(Screen::ProgressReport, {}, Slide::Right);
    });
}

bool AddEditWeatherNav::isToday() const
{
    return day() == toWireDate(clock().today());
}

void AddEditWeatherNav::fail()
{
    setSaving(false);
    toast(tr("Error updating..."), 3000ms);
}
