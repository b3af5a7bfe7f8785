#pragma once

#include "PunchItem.h"
#include "views/common/ModuleView.h"

// The stage cards: the items under the filter, counted by stage. States: "loadingPunchList", "punchList".
class PunchListChildGeneral : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *cards MEMBER m_cards CONSTANT)
    Q_PROPERTY(QStringList stageLabels READ stageLabels CONSTANT)

public:
    PunchListChildGeneral(MainContainer &hub, const ViewData &data);

    void open() override;
    QStringList stageLabels() const;

public slots:
    void showPunchDetail(int card, int stage);

private:
    void showResumeView(const Rows &items);

    RowListModel *const m_cards;
};
