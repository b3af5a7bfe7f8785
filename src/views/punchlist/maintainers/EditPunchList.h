#pragma once

#include "PunchForm.h"

// Changes a punch item. Its stage decides which lines are open.
class EditPunchList : public PunchForm
{
    Q_OBJECT

public:
    EditPunchList(MainContainer &hub, const ViewData &data);

    void open() override;
    void save() override;
    void cancel() override;

private:
    QString dateText(QDate date) const override;
    // The item's own date, whatever was selected in this visit.
    QDate datePreset(const char *field) const override { return fromWireDate(m_item[field]); }
    void EnableControls();
};
