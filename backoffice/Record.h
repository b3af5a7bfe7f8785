#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <variant>

namespace demo {

using Record = QHash<QString, QString>;
using Table = QList<Record>;

// A null result, which the service leaves out of its reply.
struct NoResult
{
};
// What an operation answers: a text, rows, or nothing.
using Reply = std::variant<QString, Table, NoResult>;

// Whether the row has every value of the key.
bool matches(const Record &row, const Record &key);

Table where(const Table &table, const Record &key);

// The first row that matches, to be changed in place; null when there is none.
Record *find(Table &table, const Record &key);

// A copy of the first row that matches; empty when there is none.
Record lookUp(const Table &table, const Record &key);

// The named fields of a row. Lists of names are separated by blanks.
Record pick(const Record &row, const QString &fields);

// The row with these values added or replaced.
Record with(Record row, const Record &values);

// "MM/DD/YYYY", the service's one way of writing a day.
QString dayText(QDate day);

} // namespace demo
