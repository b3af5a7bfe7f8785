#pragma once

#include "views/progress/maintainers/AddEditCensusDetail.h"

namespace online {
class WriteEnd;
}

// A census line of a report of another day, written to the back office at once. An addition to a day on which the
// user has no report has the back office make it first.
class AddEditCensusDetailNav : public AddEditCensusDetail
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using AddEditCensusDetail::AddEditCensusDetail;

protected:
    void write() override;
    Screen self() const override { return Screen::AddEditCensusDetailNav; }
    Screen companyPicker() const override { return Screen::AddEditCensusCompanyNav; }
    QString taskPanelTitle() const override { return tr("Select a Task"); }
    bool preselectsStoredChoice() const override { return false; }

private:
    void finish(const online::WriteEnd &end, const CallToken &call);
    void answered(const Reply &reply);
    void fail(bool answerLost);
};
