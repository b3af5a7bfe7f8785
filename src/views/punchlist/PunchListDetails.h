/*
 * Presents one punch item, read-only, from values fixed when the screen is made. The stage decides
 * which sections appear and whether the item can be edited, and the two picture objects are filled
 * on opening.
 */
#pragma once

#include "PunchItem.h"
#include "views/common/AttachedPicture.h"
#include "views/common/ModuleView.h"

// One punch item to read, with its two pictures. States: "loading", "normal", "photozoom".
class PunchListDetails : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QString stage READ stage CONSTANT)
    Q_PROPERTY(bool secondSection READ hasSecondSection CONSTANT)
    Q_PROPERTY(bool thirdSection READ hasThirdSection CONSTANT)
    Q_PROPERTY(bool editable READ isEditable CONSTANT)
    Q_PROPERTY(bool tabletLayout READ hasTabletLayout CONSTANT)
    Q_PROPERTY(AttachedPicture *before MEMBER m_before CONSTANT)
    Q_PROPERTY(AttachedPicture *after MEMBER m_after CONSTANT)

public:
    using ModuleView::ModuleView;

    void open() override;

    QVariantMap texts() const;
    QString stage() const { return punch::stageLabel(m_stage); }
    // A draft has only the first section; the stages after it add the second, and Approved and
    // Cancelled the third as well.
    bool hasSecondSection() const { return m_stage != punch::JustCreated; }
    bool hasThirdSection() const { return m_stage == punch::Approved || m_stage == punch::Cancelled; }
    bool isEditable() const { return m_stage != punch::Cancelled; }

public slots:
    void edit();
    void uploadPending();

private:
    void showSide(const punch::Side &side, AttachedPicture &picture, const Rows &pictureQueue);

    // Both are copied during construction, so whoever pushes this screen must set them in
    // workorder() first. Later changes there do not reach it, which is why the properties built on
    // them can be CONSTANT.
    const Row m_item = workorder().tmpObj;
    // The stage is that of the list the item was opened from and is not worked out again from the
    // item.
    const QString m_stage = workorder().PunchListWorkflow;
    AttachedPicture *const m_before = new AttachedPicture(context(), this);
    AttachedPicture *const m_after = new AttachedPicture(context(), this);
};
