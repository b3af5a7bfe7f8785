#pragma once

#include <QList>
#include <QMap>
#include <QString>

// What the device was asked to save, and what it confirmed: one line per event, appended and synced as it happens,
// so that it survives the kill that may follow. A line reads
//
//     saved<TAB>punch<TAB>soak-3-7<TAB>2400117<TAB>PunchDescription=soak-3-7 v2<TAB>picture=LID4f2a.jpg
//
// "try" comes before a save, and "saved" or "refused" after it, unless the process died in between. The values bear
// the back office's field names. A kill in the middle of a line leaves it without its line break; it is not read.
struct LedgerLine
{
    QString verb; // "try", "saved", "refused", or "queued" for a contact event that went to its file
    QString kind; // "punch", "expense", "weather", "census", "observation", "photo" or "contact"
    QString marker;
    QString workorder;
    QMap<QString, QString> values;
};

namespace ledger {

bool append(const QString &path, const LedgerLine &line);
QList<LedgerLine> read(const QString &path);

} // namespace ledger
