#pragma once

#include "valueObjects/Row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Rows for a ListView. Each role is worked out from a row when a delegate asks for it, so a long list costs only its
// visible rows.
class RowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to its screen")

public:
    struct Role
    {
        Role(QByteArray name, std::function<QVariant(const Row &)> value);
        // Shows a field as it is.
        Role(QByteArray name, const char *field);

        QByteArray name;
        std::function<QVariant(const Row &)> value;
    };

    RowListModel(QList<Role> roles, QObject *parent);

    const Rows &rows() const { return m_rows; }
    Row at(int index) const { return m_rows.value(index); }
    void setRows(const Rows &rows);
    // Redraws the row, if the value is a new one.
    void setField(int index, const QString &field, const QString &value);
    // For roles that depend on more than their row.
    void redraw();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Role> m_roles;
    Rows m_rows;
};

// For a list with headings: brings the rows of each group together, groups and rows in the order of first appearance.
Rows groupedBy(const Rows &rows, const std::function<QString(const Row &)> &heading);
