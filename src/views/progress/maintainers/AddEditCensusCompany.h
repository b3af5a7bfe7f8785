#pragma once

#include "views/common/ModuleView.h"

// The first step of a new census line: the company whose crew is counted. States: "loading", "normal".
class AddEditCensusCompany : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *companies MEMBER m_companies CONSTANT)
    Q_PROPERTY(QString dateText MEMBER m_dateText NOTIFY dateTextChanged)

public:
    AddEditCensusCompany(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void pick(int index);
    void gotoCensusDetail();

signals:
    void dateTextChanged();

protected:
    virtual Screen self() const { return Screen::AddEditCensusCompany; }
    // The entry editor that a picked company leads to.
    virtual Screen editor() const { return Screen::AddEditCensusDetail; }
    // Whether a download replaces the scope files that are on the device already.
    virtual bool refreshesScopes() const { return false; }
    // The day above the list, taken once the list is shown; empty for none.
    virtual QString takeDay() { return {}; }

private:
    void show(const Rows &companies);
    void storeScopes(const Rows &companies);

    RowListModel *const m_companies;
    QString m_dateText;
};
