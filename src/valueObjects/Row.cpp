/*
 * Stores a row as a list of fields searched from the front, and finds rows in a list by a partial
 * row of values. Lookups and writes by name go through indexOf, and the free functions build on
 * matches, so both share its exact comparison of names.
 */
#include "Row.h"

#include <algorithm>

Row::Row(std::initializer_list<Field> fields)
    : m_fields(fields)
{
}

Row::Row(QList<Field> fields, Origin origin)
    : m_fields(std::move(fields))
    , m_origin(origin)
{
}

QString Row::operator[](QAnyStringView name) const
{
    const qsizetype index = indexOf(name);
    return index < 0 ? QString() : m_fields[index].value;
}

// A field this row lacks reads as empty and so equals an empty value. Values without any fields
// match every row.
bool Row::matches(const Row &values) const
{
    return std::ranges::all_of(values.m_fields,
                               [this](const Field &field) { return (*this)[field.name] == field.value; });
}

void Row::set(const QString &name, const QString &value)
{
    // The new field replaces the old one whole, so one that a reply had left unset counts as set
    // from here on, even with an empty text.
    if (const qsizetype index = indexOf(name); index >= 0)
        m_fields[index] = {name, value};
    else
        m_fields.append({name, value});
}

void Row::set(const Row &values)
{
    for (const Field &field : values.m_fields)
        set(field.name, field.value);
}

qsizetype Row::indexOf(QAnyStringView name) const
{
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        // Field names are ASCII, so their sizes compare across encodings; that rules out most fields cheaply.
        const QString &candidate = m_fields[index].name;
        if (candidate.size() == name.size() && QAnyStringView(candidate) == name)
            return index;
    }
    return -1;
}

qsizetype indexOfRow(const Rows &rows, const Row &values)
{
    const auto found = std::ranges::find_if(rows, [&](const Row &row) { return row.matches(values); });
    return found == rows.end() ? -1 : found - rows.begin();
}

Row findRow(const Rows &rows, const Row &values)
{
    // QList's value returns a default-made Row for the index -1, which gives the empty row when
    // nothing matches.
    return rows.value(indexOfRow(rows, values));
}

bool containsRow(const Rows &rows, const Row &values)
{
    return indexOfRow(rows, values) >= 0;
}

Rows rowsMatching(const Rows &rows, const Row &values)
{
    Rows matching;
    std::ranges::copy_if(rows, std::back_inserter(matching), [&](const Row &row) { return row.matches(values); });
    return matching;
}
