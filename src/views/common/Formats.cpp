/*
 * Turns dates, amounts and stored numbers into display text. The constructor settles a locale and
 * a Spanish flag; weekday names and short month names follow the flag, while full month names,
 * date order and currency follow the locale. Stored text that does not parse comes back unchanged
 * from shortDate() and currency().
 */
#include "Formats.h"

#include "valueObjects/Dates.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array spanishWeekdays{"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};
constexpr std::array spanishMonths{"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic"};

QLocale localeOf(const QString &languageCode)
{
    // Turns "es-pe" into "es_PE", a form that QLocale reads. A code it cannot read gives the C
    // locale, which US English replaces.
    const QLocale locale(languageCode.section(u'-', 0, 0).toLower() + u'_' + languageCode.section(u'-', 1).toUpper());
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

Formats::Formats(const QString &languageCode)
    : m_locale(localeOf(languageCode))
    , m_spanish(languageCode == "es-pe")
{
}

QString Formats::weekdayName(QDate date) const
{
    // dayOfWeek() is 0 for an invalid date and 1 for Monday; the Spanish lookup below subtracts 1.
    if (!date.isValid())
        return {};
    return m_spanish ? spanishWeekdays.at(date.dayOfWeek() - 1) : QLocale::c().dayName(date.dayOfWeek());
}

QString Formats::monthAbbreviation(int month) const
{
    return m_spanish ? spanishMonths.at(month - 1) : QLocale::c().monthName(month, QLocale::ShortFormat);
}

QStringList Formats::monthNames() const
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(m_locale.standaloneMonthName(month));
    return names;
}

QString Formats::shortDate(QDate date) const
{
    return m_locale.toString(date, QLocale::ShortFormat);
}

QString Formats::shortDate(const QString &stored) const
{
    const QDate date = fromWireDate(stored);
    return date.isValid() ? shortDate(date) : stored;
}

QString Formats::weekdayAndDate(QDate date) const
{
    return weekdayName(date) + u' ' + shortDate(date);
}

QString Formats::currency(const QString &amount) const
{
    bool isNumber = false;
    const double value = amount.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? m_locale.toCurrencyString(value) : amount;
}

QString cut(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    // A low surrogate at `length` means that the cut would split a pair, so it falls one earlier:
    // a length of 5 then keeps 4.
    return text.left(text[length].isLowSurrogate() ? length - 1 : length) + "...";
}

QString numberText(const QString &stored)
{
    return QString::number(stored.toDouble(), 'f', QLocale::FloatingPointShortest);
}
