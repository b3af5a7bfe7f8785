/*
 * Holds the outer frame of the punch list and an inner navigator for the cards below it. The lists
 * behind the filter panels live in the frame, while the chosen filter and its title live in
 * workorder(), shared with the other punch screens.
 */
#pragma once

#include "views/common/ModuleView.h"

// The punch list's frame: the filter, above the stage cards.
//
// States: "loading", "PunchList", "nonetwork", and the panels "Filter", "Locationfilter" and "Responsiblefilter".
class PunchList : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *vnPunchListChild READ vnPunchListChild CONSTANT)
    Q_PROPERTY(QString filterTitle READ filterTitle NOTIFY changed)
    Q_PROPERTY(bool filterMarked MEMBER m_filterMarked NOTIFY changed)

public:
    using ModuleView::ModuleView;

    void open() override;

    ViewNavigator *vnPunchListChild() { return &m_cards; }
    // Read from workorder() rather than kept here, so a newly made frame shows the title of the
    // filter still in force.
    QString filterTitle() const { return workorder().PunchListfilterTitle; }

public slots:
    void touchFilter();

signals:
    void changed();

private:
    void loadLocations();
    void loadResponsibles();
    void chooseFilter();
    void chooseLocation();
    void chooseResponsible();
    void applyFilter(const QString &filter, const QString &title);

    // Filled while the frame opens; the panels then offer these rows without loading them again.
    Rows m_locations;
    Rows m_responsibles;
    bool m_filterMarked = false;
    ViewNavigator m_cards{hub().screenFactory(), this};
};
