#pragma once

#include "views/common/ModuleView.h"

// A list of the work order's documents, inside its frame: from its file, or downloaded when that is missing or the
// frame passes a refresh on. States: "loading<Name>" and "<Name>".
class DocumentList : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *rows MEMBER m_rows CONSTANT)

public:
    // Of each row.
    using Shape = QList<RowListModel::Role>;

    DocumentList(MainContainer &hub, const ViewData &data, const QString &name, const Shape &shape);

    void open() override;

protected:
    virtual Download download() const = 0;
    // The rows as the list shows them.
    virtual Rows arranged(const Rows &rows) const { return rows; }

    RowListModel *const m_rows;
    Rows m_source; // In the order of the file.

private:
    QString m_name;
};
