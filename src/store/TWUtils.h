#pragma once

#include <QDateTime>

namespace TWUtils {

// The empty text for "nan" and "null", in any letter case.
QString fixStringValue(QString text);

// Strips tabs, line breaks and blanks, and no other white space.
QString trim(QString text);

// The prefix, then month, day, year, hours, minutes and seconds, none of them padded.
QString generateFileName(const QString &prefix, const QString &extension, const QDateTime &now);

// Whole minutes since the start, modulo 60 (61 minutes give 1); -1 without a start.
qint64 elapsedMinutes(const QDateTime &start, const QDateTime &now);

} // namespace TWUtils
