#pragma once

#include "views/common/ModuleView.h"

// The first step of a new census line: the company whose crew is counted. States: "loading", "normal".
class AddEditCensusCompany : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *companies MEMBER m_companies CONSTANT)
    Q_PROPERTY(QString dateText MEMBER m_dateText NOTIFY shown)

public:
    AddEditCensusCompany(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void pick(int index);
    void gotoCensusDetail();

signals:
    void shown();

protected:
    virtual Screen self() const { return Screen::AddEditCensusCompany; }
    // The entry editor that a picked company leads to.
    virtual Screen editor() const { return Screen::AddEditCensusDetail; }
    // Whether a fresh download replaces the scope files that are on the device already.
    virtual bool refreshesScopes() const { return false; }
    // The day of the line to be added, or empty when the list need not say it.
    virtual QString dayText() { return {}; }

private:
    void show(const Rows &companies);
    void storeScopes(const Rows &companies);

    RowListModel *const m_companies;
    QString m_dateText;
};
