#pragma once

#include <QDate>

// Days as files and calls hold them: "MM/DD/YYYY".
QString toWireDate(QDate date);
// Also takes unpadded numbers and a time behind the day, as the service sends at times. Invalid when it is no date.
QDate fromWireDate(const QString &text);
