/*
 * Declares the menu of a work order, whose slots push a module's screen onto the hub. They pass no
 * work order along: it stays in the session. Opening the punch list also resets its filter, so it
 * has a body elsewhere.
 */
#pragma once

#include "views/common/ModuleView.h"

// The eight modules of the open work order. States: "loadingWOGeneral", "WorkorderGeneral".
class MenuWorkorder : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    MenuWorkorder(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void openContacts() { hub().push(Screen::TeamMembers); }
    void openProgress() { hub().push(Screen::ProgressReport); }
    void openPunchList();
    void openPlansSpecs() { hub().push(Screen::PlansSpecs); }
    void openRFI() { hub().push(Screen::RFI); }
    void openSubmittals() { hub().push(Screen::Submittals); }
    void openSchedule() { hub().push(Screen::Schedule); }
    void openProfile() { hub().push(Screen::Profile); }
};
