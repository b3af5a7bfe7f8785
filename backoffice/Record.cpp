#include "backoffice/Record.h"

#include <QStringList>

#include <algorithm>

namespace demo {

bool matches(const Record &row, const Record &key)
{
    return std::all_of(key.keyValueBegin(), key.keyValueEnd(),
                       [&](const auto &field) { return row.value(field.first) == field.second; });
}

Table where(const Table &table, const Record &key)
{
    Table rows;
    std::ranges::copy_if(table, std::back_inserter(rows), [&](const Record &row) { return matches(row, key); });
    return rows;
}

Record *find(Table &table, const Record &key)
{
    const auto row = std::ranges::find_if(table, [&](const Record &row) { return matches(row, key); });
    return row == table.end() ? nullptr : &*row;
}

Record lookUp(const Table &table, const Record &key)
{
    return where(table, key).value(0);
}

Record pick(const Record &row, const QString &fields)
{
    Record picked;
    for (const QString &field : fields.split(' ', Qt::SkipEmptyParts))
        picked.insert(field, row.value(field));
    return picked;
}

Record with(Record row, const Record &values)
{
    row.insert(values);
    return row;
}

QString dayText(QDate day)
{
    return day.toString(u"MM/dd/yyyy");
}

} // namespace demo
