#pragma once

#include "views/common/ModuleView.h"

// The first step of a new census line: the company whose crew is counted. States: "loading", "normal".
class AddEditCensusCompany : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *companies MEMBER m_companies CONSTANT)

public:
    AddEditCensusCompany(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void pick(int index);
    void gotoCensusDetail();

protected:
    virtual Screen self() const { return Screen::AddEditCensusCompany; }
    // The entry editor that a picked company leads to.
    virtual Screen editor() const { return Screen::AddEditCensusDetail; }
    // Whether a fresh download replaces the scope files that are on the device already.
    virtual bool refreshesScopes() const { return false; }

private:
    void show(const Rows &companies);
    void storeScopes(const Rows &companies);

    RowListModel *const m_companies;
};
