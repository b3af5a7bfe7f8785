#pragma once

#include "views/common/ModuleView.h"

// The first record of the work order's schedule: its name, date and description, and its attached document. States:
// "loading", "schedule".
class Schedule : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(bool hasAttachment READ hasAttachment NOTIFY changed)

public:
    using ModuleView::ModuleView;

    void open() override;

    QVariantMap texts() const;
    bool hasRecord() const { return !m_record.isEmpty(); }
    bool hasAttachment() const { return !m_record["Attachment"].isEmpty(); }

public slots:
    void showattachment() const;

signals:
    void changed();

private:
    void showView(const Rows &rows);

    Row m_record;
};
