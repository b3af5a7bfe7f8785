#pragma once

#include "views/common/CommitSelection.h"
#include "views/common/ModuleView.h"

// The user's expenses of one filter, under headings of their work orders. It lives inside the Expenses frame, which
// keeps the commit selection. States: "loadingexpensesList" and "expensesList".
class ExpensesChildGeneral : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *expenses MEMBER m_expenses CONSTANT)

public:
    ExpensesChildGeneral(MainContainer &hub, const ViewData &data);

    void open() override;
    // The frame's, which outlives this list.
    void setSelection(CommitSelection *selection);

public slots:
    void openExpense(int index);
    void setTicked(int index, bool ticked);

private:
    QList<RowListModel::Role> roles();
    void showList(const Rows &expenses);

    const QString m_filter = data()["filteroption"];
    bool m_tickable = false; // Drafts can be ticked for a commit when the list was built online.
    CommitSelection *m_selection = nullptr;
    RowListModel *const m_expenses;
};
