/*
 * Serves rows to QML views through a table of roles fixed at construction. The place of a role in
 * that table gives its number, which roleNames() publishes and data() turns back into a place.
 * setRows() and setField() change the rows and tell the views, while groupedBy() orders rows for a
 * list with headings.
 */
#include "RowListModel.h"

RowListModel::Role::Role(QByteArray name, std::function<QVariant(const Row &)> value)
    : name(std::move(name))
    , value(std::move(value))
{
}

// The lambda keeps the pointer and not the text, so the field name must outlive the role, as a
// string literal does.
RowListModel::Role::Role(QByteArray name, const char *field)
    : Role(std::move(name), [field](const Row &row) { return row[field]; })
{
}

RowListModel::RowListModel(QList<Role> roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
{
}

void RowListModel::setRows(const Rows &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void RowListModel::setField(int index, const QString &field, const QString &value)
{
    if (hasIndex(index, 0) && m_rows.at(index)[field] != value) {
        m_rows[index].set(field, value);
        emit dataChanged(this->index(index), this->index(index));
    }
}

void RowListModel::redraw()
{
    // An empty list has no first or last index to announce.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

int RowListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    // The third role has the number Qt::UserRole + 2 and so position 2. Qt's own roles, such as
    // Qt::DisplayRole, come out negative and get an empty QVariant.
    const int position = role - Qt::UserRole;
    return position >= 0 && position < m_roles.size() ? m_roles[position].value(at(index.row())) : QVariant();
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const Role &role : m_roles)
        names.insert(Qt::UserRole + int(names.size()), role.name);
    return names;
}

Rows groupedBy(const Rows &rows, const std::function<QString(const Row &)> &heading)
{
    // A QHash has no order of its own, so this list remembers it: headings B, A, B give both B
    // rows, then A.
    QStringList order;
    QHash<QString, Rows> groups;
    for (const Row &row : rows) {
        const QString name = heading(row);
        if (!groups.contains(name))
            order.append(name);
        groups[name].append(row);
    }
    Rows grouped;
    for (const QString &name : std::as_const(order))
        grouped += groups.value(name);
    return grouped;
}
