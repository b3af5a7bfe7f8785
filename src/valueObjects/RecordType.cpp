/*
 * Splits a type's name lists at blanks, anew on each call, and builds or fills rows from the
 * result.
 */
#include "RecordType.h"

namespace {

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QStringList RecordType::fieldNames() const
{
    return words(fields);
}

Row RecordType::unsetRecord() const
{
    const QStringList integers = words(integerFields);
    QList<Row::Field> unset;
    for (const QString &name : fieldNames())
        unset.append(integers.contains(name) ? Row::Field{name, "0"} : Row::Field{name, {}, false});
    return {unset, Row::Origin::Service};
}

Row RecordType::emptyRow() const
{
    Row row;
    for (const QString &name : fieldNames())
        row.set(name, {});
    return row;
}

// The check is against the record's own fields, not the type's list. An integer field is
// normalised: "007" is stored as "7", and text that is no number as "0".
void RecordType::setField(Row &record, const QString &name, const QString &text) const
{
    if (record.contains(name))
        record.set(name, words(integerFields).contains(name) ? QString::number(text.toInt()) : text);
}
