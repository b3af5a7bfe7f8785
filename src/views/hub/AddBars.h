#pragma once

#include "navigation/Screen.h"
#include "navigation/ViewData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class MainContainer;

// The three bars along the bottom edge whose tiles start a new entry, and the gates that turn tiles off.
class AddBars : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the hub")
    Q_PROPERTY(Bar bar MEMBER m_bar NOTIFY changed)
    Q_PROPERTY(Tile marked MEMBER m_marked NOTIFY changed)
    Q_PROPERTY(bool reportBlocked MEMBER m_reportBlocked NOTIFY changed)
    Q_PROPERTY(bool censusOn MEMBER m_censusOn NOTIFY changed)
    Q_PROPERTY(bool observationOn MEMBER m_observationOn NOTIFY changed)
    Q_PROPERTY(bool photoOn MEMBER m_photoOn NOTIFY changed)
    Q_PROPERTY(bool expenseOn MEMBER m_expenseOn NOTIFY changed)

public:
    enum Bar { NoBar, ProgressActions, PunchListActions, ExpensesActions };
    Q_ENUM(Bar)
    enum Tile { NoTile, Weather, Census, Observation, Photo, PunchItem, Expense };
    Q_ENUM(Tile)

    explicit AddBars(MainContainer &hub);

    // The bars share one place, so showing one replaces another, and hiding any leaves the place empty.
    void showbottomProgress() { show(ProgressActions); }
    void showbottomPunchList() { show(PunchListActions); }
    void showbottomExpenses() { show(ExpensesActions); }
    void hiddebottomProgress() { hide(); }
    void hiddebottomPunchList() { hide(); }
    void hiddebottomExpenses() { hide(); }
    void hide() { show(NoBar); }

    // The gates act only when they are called.
    void permissionProgress();
    void UnableProgress();
    void expensesPermission();

public slots:
    void tap(AddBars::Tile tile);

signals:
    void changed();

private:
    void show(Bar bar);
    void act(Tile tile);
    void startReportEntry(Tile tile);

    MainContainer &m_hub;
    Bar m_bar = NoBar;
    Tile m_marked = NoTile;
    bool m_reportBlocked = false;
    bool m_censusOn = true;
    bool m_observationOn = true;
    bool m_photoOn = true;
    bool m_expenseOn = true;
};
