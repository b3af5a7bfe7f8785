#pragma once

#include "views/common/ModuleView.h"

// A company of the back office, picked from the work-order list: its numbers, web page and address, and its contact
// people. Nothing of it is kept on the device. States: "loading" and "Profile".
class CompanyProfile : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(RowListModel *contactLst MEMBER m_contacts CONSTANT)

public:
    CompanyProfile(MainContainer &hub, const ViewData &data);

    void open() override;

    QVariantMap texts() const;

public slots:
    void callPhone() const;
    void callFax() const;
    void openWebPage() const;
    void openLocation();
    void openContact(int index);

signals:
    void changed();

private:
    void showView(const Rows &profile, const Rows &contacts);

    Row m_profile;
    RowListModel *const m_contacts;
};
