/*
 * Declares the settings screen, which offers the choice of sync networks, shows the application's
 * version and clears local work order data after a confirmation.
 */
#pragma once

#include "views/common/ModuleView.h"

// States: "normal", "data", "dataclear".
class MenuSettings : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QString dataChoice READ dataChoice NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    MenuSettings(MainContainer &hub, const ViewData &data);

    void open() override;

    QString dataChoice() const;
    QString version() const;

public slots:
    void chooseDataNetwork();
    void askToClear();

signals:
    // Makes bindings read dataChoice again after a new pick.
    void changed();

private:
    void clearLocalData();
};
