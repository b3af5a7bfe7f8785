/*
 * Holds the date behind the wheels and announces its changes: setDate() and spin() both emit
 * changed, but only spin() emits spun.
 */
#include "SpinnerDate.h"

#include "Formats.h"
#include "context/AppView.h"

SpinnerDate::SpinnerDate(const AppView &view, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_date(view.clock().today())
{
}

// The constructor leaves the month names empty, so they are first filled here.
void SpinnerDate::setDate(QDate date)
{
    m_date = date.isValid() ? date : m_view.clock().today();
    const QStringList names = Formats(m_view.user().LanguageCode).monthNames();
    if (std::exchange(m_monthNames, names) != names)
        emit monthNamesChanged();
    emit changed();
}

QString SpinnerDate::text() const
{
    return Formats(m_view.user().LanguageCode).weekdayAndDate(m_date);
}

void SpinnerDate::spin(int day, int month, int year)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    // Day 31 asked for in April becomes April 30. The check above comes first because an invalid
    // date has 0 days, and std::clamp needs an upper bound of at least 1.
    m_date = QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
    emit changed();
    emit spun(m_date);
}
