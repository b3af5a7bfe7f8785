#pragma once

#include "PunchForm.h"

// A new punch item. It proposes the location, the party and the date of the one before.
class AddPunchList : public PunchForm
{
    Q_OBJECT

public:
    AddPunchList(MainContainer &hub, const ViewData &data);

    void open() override;
    void save() override;
    void cancel() override;

private:
    void setLocation(const Row &location) override;
    void setResponsible(const Row &party) override;
    QString dateText(QDate date) const override { return formats().weekdayAndDate(date); }
    void pictureTaken() override;
    QDate datePreset(const char *) const override { return workorder().punchDefaults.requiredDate; }

    void proposeDefaults();
};
