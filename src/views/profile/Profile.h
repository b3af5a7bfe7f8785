#pragma once

#include "views/common/ModuleView.h"

// The open work order's profile: its customer, facility, contact, project manager and location. States: "loading",
// "Profile".
class Profile : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    // Whether the profile's file is on the device: without a record, the back office has none to give.
    Q_PROPERTY(bool stored MEMBER m_stored NOTIFY changed)

public:
    using ModuleView::ModuleView;

    void open() override;

    QVariantMap texts() const;
    bool hasRecord() const { return !m_record.isEmpty(); }

public slots:
    void openLocation();

signals:
    void changed();

private:
    void showView(const Rows &rows, bool stored);

    Row m_record;
    bool m_stored = false;
    QStringList m_addressParts{{}, {}, {}, {}};
};
