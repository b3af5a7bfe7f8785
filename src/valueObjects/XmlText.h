#pragma once

#include <QString>

// Writes the five special characters as XML's own entities, and leaves out the characters that XML cannot hold at
// all, so that one pasted control character cannot make a file or a call unreadable.
QString htmlEscape(const QString &text);
void appendEscaped(QString &xml, QStringView text);
