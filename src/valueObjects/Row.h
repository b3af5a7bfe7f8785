#pragma once

#include <QAnyStringView>
#include <QList>
#include <QString>

// A flat set of named texts: a record of the service, a row of a local file, or a queue entry.
class Row
{
public:
    struct Field
    {
        QString name;
        QString value;
        bool isSet = true; // False for a field that a reply left without a value.
    };

    enum class Origin { Device, Service };

    Row() = default;
    Row(std::initializer_list<Field> fields);
    // The names must differ from each other.
    Row(QList<Field> fields, Origin origin);

    // The empty text for a field that is missing or unset.
    QString operator[](QAnyStringView name) const;
    bool contains(QAnyStringView name) const { return indexOf(name) >= 0; }
    // Whether this row has all of the other's values.
    bool matches(const Row &values) const;

    void set(const QString &name, const QString &value);
    void set(const Row &values);

    const QList<Field> &fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }
    Origin origin() const { return m_origin; }

    // The order of the fields carries no meaning.
    bool operator==(const Row &other) const { return m_fields.size() == other.m_fields.size() && matches(other); }

private:
    qsizetype indexOf(QAnyStringView name) const;

    QList<Field> m_fields;
    Origin m_origin = Origin::Device;
};

using Rows = QList<Row>;

// Looking rows up by values, as in `findRow(items, {{"WorkorderPunchID", id}})`.
qsizetype indexOfRow(const Rows &rows, const Row &values); // -1 when none matches.
Row findRow(const Rows &rows, const Row &values);          // An empty row when none matches.
bool containsRow(const Rows &rows, const Row &values);
Rows rowsMatching(const Rows &rows, const Row &values);
