#pragma once

#include "views/common/ModuleView.h"

// The daily report's frame: the date bar over the list of the day's reports.
//
// States: "loading", "DailyReport" with the list, and "DateSpinner", where the date spinner with its search button
// stands in the list's place. The spinner has no cancel: the arrows and swipes leave it, stepping from the day shown.
class ProgressReport : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *vnProgressChild READ vnProgressChild CONSTANT)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dayChanged)
    Q_PROPERTY(SpinnerDate *spinnerDate READ spinnerDate CONSTANT)

public:
    using ModuleView::ModuleView;

    void open() override;
    // A day being picked is not taken away by a refresh that nobody asked for.
    bool isInterruptible() const override { return ModuleView::isInterruptible() && state() != "DateSpinner"; }

    ViewNavigator *vnProgressChild() { return &m_days; }
    QString dateText() const;
    SpinnerDate *spinnerDate() { return &m_spinnerDate; }

public slots:
    void previousDay() { step(-1, Slide::Right); }
    void nextDay() { step(1, Slide::Left); }
    void openSpinner();
    void search();

signals:
    void dayChanged();

private:
    QDate day() const;
    void setDay(QDate day);
    void step(int days, Slide slide);
    void showDay(Slide slide);

    ViewNavigator m_days{hub().screenFactory(), this};
    SpinnerDate m_spinnerDate{*this, this};
};
