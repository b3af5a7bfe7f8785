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

public:
    using ModuleView::ModuleView;

    void open() override;

    QVariantMap texts() const;

public slots:
    void openLocation();

signals:
    void changed();

private:
    void showView(const Rows &rows);

    Row m_record;
    QStringList m_addressParts{{}, {}, {}, {}};
};
