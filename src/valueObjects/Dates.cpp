/*
 * Writes days as padded month-first text, and reads them from the part before the first blank.
 */
#include "Dates.h"

QString toWireDate(QDate date)
{
    return date.toString("MM/dd/yyyy");
}

QDate fromWireDate(const QString &text)
{
    return QDate::fromString(text.trimmed().section(u' ', 0, 0), "M/d/yyyy");
}
