#pragma once

#include "views/progress/ProgressChildGeneral.h"

// The cards of the reports of a day other than today, as the back office holds them, while online. Nothing of them
// is kept on the device: every showing asks again.
//
// States: "loaginDailyProgress", "DailyProgress", "noRecords", "nonetwork".
class ProgressChildNavigate : public ProgressChildGeneral
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using ProgressChildGeneral::ProgressChildGeneral;

    void open() override;

protected:
    // The weather and the counts as the service words them.
    Row cardOf(const Row &report, const SectionRows &rows) const override;
    // The frame's chosen day.
    QString day() const override;
    Screen screenOf(Section section) const override;
};
