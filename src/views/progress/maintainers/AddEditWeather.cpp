#include "AddEditWeather.h"

#include "store/PendingQueues.h"
#include "valueObjects/Dates.h"
#include "views/common/ChangedFields.h"
#include "views/progress/Report.h"

namespace {

constexpr auto tags = std::to_array<FieldTag>({
    {"WeatherCondition"},
    {"WeatherPrecipitation"},
    {"WeatherTemperatureHigh"},
    {"WeatherTemperatureLow"},
    {"WCID"},
});

// A typed ".5" is stored as "0.5".
QString asStored(const QString &typed)
{
    return typed.startsWith(u'.') ? u'0' + typed : typed;
}

} // namespace

AddEditWeather::AddEditWeather(MainContainer &hub, const ViewData &data)
    : FormView(hub, data)
    , m_day(hub.workorder().DateSubmittedSelectedFull.isEmpty() ? toWireDate(hub.clock().today())
                                                                : hub.workorder().DateSubmittedSelectedFull)
    , m_condition(new FormLine(this))
{
}

void AddEditWeather::open()
{
    session().styles.chooseKeyboardByMaker(device());
    // A refresh or the back button brings the editor back without the card's values: the selection stays.
    if (workorder().DailybandSelected == "edit")
        ReportRef::select(workorder(), data().values);
    introduce(self(), heading(), Screen::ProgressReport);
    if (isOnline())
        hub().refresh()->showSync();
    else
        hub().refresh()->hiddenSync();

    // Without its conditions the form would look complete while it cannot name one, so it says that they could not
    // be fetched, offline too; the conditions on the device serve whenever they could not be fetched again.
    load(downloads::conditions(scope()), data().zyncData, [this](const LoadedList &conditions) {
        if (!conditions.onDevice)
            return showLoadFailure();
        m_conditions = conditions.rows;
        loadWeather();
    });
}

QString AddEditWeather::heading() const
{
    Change reading(store());
    return storedWeather(reading).isEmpty() ? tr("Add Weather") : tr("Update Weather");
}

QString AddEditWeather::dateText() const
{
    return formats().shortDate(m_day);
}

bool AddEditWeather::punctuationKeyboard() const
{
    return session().styles.usesPunctuationKeyboard();
}

Row AddEditWeather::storedWeather(Change &change) const
{
    if (!containsRow(change.rows(files::dailyprogress.in(scope())), {{"DateSubmitted", m_day}}))
        return {};
    return findRow(change.rows(files::weather.in(scope())), {{"UserID", user().UserID}, {"DateIssued", m_day}});
}

void AddEditWeather::loadWeather()
{
    Change reading(store());
    const Row stored = storedWeather(reading);
    showWeather(stored, !stored.isEmpty() && !may(Right::EditProgressReport));
}

void AddEditWeather::showWeather(const Row &weather, bool readOnly)
{
    if (!weather.isEmpty()) {
        m_precipitation = weather["WeatherPrecipitation"];
        m_temperatureHigh = weather["WeatherTemperatureHigh"];
        m_temperatureLow = weather["WeatherTemperatureLow"];
        m_conditionId = weather["WCID"];
        m_conditionName = weather["WeatherCondition"];
        m_condition->showStored(m_conditionName);
        emit changed();
    }
    m_condition->setLocked(readOnly);
    setState(readOnly ? "noedit" : "normal");
    hub().refresh()->endRefresh();
}

void AddEditWeather::chooseCondition()
{
    if (state() != "normal")
        return;
    panels()->choose({.state = "conditions",
                      .title = tr("Select a Condition"),
                      .listName = "lstCondition",
                      .rows = m_conditions,
                      .text = "WCName",
                      .currentIndex = m_pickedIndex,
                      .renderer = "WeatherRenderer"},
                     [this](const Row &condition) {
                         m_pickedIndex = indexOfRow(m_conditions, condition);
                         m_conditionName = condition["WCName"];
                         m_conditionId = condition["WCID"];
                         m_condition->showPicked(m_conditionName);
                     });
}

void AddEditWeather::save()
{
    if (isSaving() || state() != "normal")
        return;
    const QStringList typed{m_precipitation, m_temperatureHigh, m_temperatureLow};
    if (std::ranges::any_of(typed, [](const QString &value) { return value.count(u'.') > 1; }))
        return toast(tr("Value must be a number"), std::chrono::milliseconds(3000));

    const Row values{{"WeatherCondition", m_conditionName},
                     {"WeatherPrecipitation", asStored(m_precipitation)},
                     {"WeatherTemperatureHigh", asStored(m_temperatureHigh)},
                     {"WeatherTemperatureLow", asStored(m_temperatureLow)},
                     {"WCID", m_conditionId}};
    write(values);
}

void AddEditWeather::write(const Row &values)
{
    const StorePath file = files::weather.in(scope());
    Change change(store());
    const Row stored = storedWeather(change);

    if (!stored.isEmpty()) {
        const QString id = stored["weatherID"];
        change.updateFirst(file, {{"weatherID", id}, {"UserID", user().UserID}, {"DateIssued", m_day}}, values);
        weather_AddPending(change, scope(), id, QueueEvent::edited(changedFields(tags, stored, values)));
        if (!commit(change))
            return;
        if (isOnline())
            sync().executeWeatherPending();
        return hub().push(Screen::ProgressReport, {}, Slide::Right);
    }

    const QString id = store().createLocalId(scope().workorderFolder());
    Row weather{{"UserID", user().UserID}, {"DateIssued", m_day}, {"weatherID", id}};
    weather.set(values);
    appendToList(change, file, weather);
    weather_AddPending(change, scope(), id, QueueEvent::added());
    dailyReport_AddDraft(
        change, session(), m_day,
        {{"WeatherCondition", m_conditionName},
         {"WeatherTemperature", values["WeatherTemperatureLow"] + u'/' + values["WeatherTemperatureHigh"]}});
    if (!commit(change))
        return;
    hub().push(Screen::ProgressReport, {}, Slide::Right);
    sync().executeWeatherPending();
}

void AddEditWeather::cancel()
{
    hub().push(Screen::ProgressReport, {}, Slide::Right);
}
