#pragma once

#include "views/common/CommitSelection.h"
#include "views/common/ModuleView.h"

// The frame of the user's expenses: the filter, the commit of the ticked drafts, the upload of waiting receipts, and
// the list inside. It shows the list once the expense queue has sent what it could.
//
// States: "loading", "Expenses", and the panel "Filter".
class Expenses : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *vnPunchListChild READ vnPunchListChild CONSTANT)
    Q_PROPERTY(QString filterTitle MEMBER m_filterTitle NOTIFY changed)
    Q_PROPERTY(bool filterMarked MEMBER m_filterMarked NOTIFY changed)
    Q_PROPERTY(bool commitOffered READ isCommitOffered NOTIFY changed)
    Q_PROPERTY(bool uploadOffered MEMBER m_uploadOffered NOTIFY changed)

public:
    Expenses(MainContainer &hub, const ViewData &data);

    void open() override;
    // Ticks would be lost.
    bool isInterruptible() const override { return ModuleView::isInterruptible() && m_selection.isEmpty(); }

    ViewNavigator *vnPunchListChild() { return &m_list; }
    bool isCommitOffered() const;

public slots:
    void touchFilter();
    void commit();
    void uploadPending();

signals:
    void changed();

private:
    void takeHandOff();
    void waitForQueue();
    void chooseFilter();
    void showList(const QString &filter, Slide slide);

    QString m_filterTitle = tr("All pending");
    bool m_filterMarked = false;
    bool m_uploadOffered = false;
    CommitSelection m_selection;
    ViewNavigator m_list{hub().screenFactory(), this};
};
