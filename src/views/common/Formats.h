#pragma once

#include <QDate>
#include <QLocale>

// Dates and money as the user reads them. Names are English, or Spanish for the language code "es-pe"; the order of a
// date's parts and the currency follow the code's locale.
class Formats
{
public:
    explicit Formats(const QString &languageCode);
    static Formats english() { return Formats("en-us"); }

    QString weekdayName(QDate date) const;
    QString monthAbbreviation(int month) const;
    // The locale's own, for the date spinner.
    QStringList monthNames() const;

    QString shortDate(QDate date) const;
    // Of a stored "MM/DD/YYYY"; a text that is no date stands as it is.
    QString shortDate(const QString &stored) const;
    QString weekdayAndDate(QDate date) const;

    // A text that is no number stands as it is.
    QString currency(const QString &amount) const;

private:
    QLocale m_locale;
    bool m_spanish;
};

// The first characters of a longer text, and "...".
QString cut(const QString &text, int length);

// A stored number as a number: 8.50 reads 8.5, yet with every digit it has and never in powers of ten; empty text
// gives 0.
QString numberText(const QString &stored);
