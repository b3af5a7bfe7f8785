/*
 * Declares the screen that lists the punch items of one stage, opens an item for viewing or
 * editing, and commits the ticked ones. The selection is the state the rest hangs on: it decides
 * both whether a commit is offered and whether the screen may be interrupted.
 */
#pragma once

#include "views/common/CommitSelection.h"
#include "views/common/ModuleView.h"

// The items of one stage, and the commit of those that are drafts. States: "loading", "normal", "noRecords".
class PunchListReview : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *items MEMBER m_items CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(bool commitOffered READ isCommitOffered NOTIFY selectionChanged)

public:
    PunchListReview(MainContainer &hub, const ViewData &data);

    void open() override;
    bool isInterruptible() const override { return m_selection.isEmpty(); }

    QString heading() const;
    // Ticked rows alone are not enough; without the right to commit punch lists this stays false.
    bool isCommitOffered() const { return !m_selection.isEmpty() && may(Right::CommitPunchLists); }

public slots:
    void OpenViewPunchListItem(int index);
    void OpenEditPunchListItem(int index);
    void setTicked(int index, bool ticked);
    void commit();

signals:
    void selectionChanged();

private:
    QList<RowListModel::Role> roles() const;
    void showView();
    void initialFieldValues(int index);

    const QString m_stage;
    CommitSelection m_selection;
    RowListModel *const m_items;
};
