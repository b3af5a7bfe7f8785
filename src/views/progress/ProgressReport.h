#pragma once

#include "views/common/ModuleView.h"

// The daily report's frame: the date bar over the list of the day's reports.
//
// States: "loading", "DailyReport", and the date spinner's "DateSpinner".
class ProgressReport : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *vnProgressChild READ vnProgressChild CONSTANT)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dayChanged)

public:
    using ModuleView::ModuleView;

    void open() override;

    ViewNavigator *vnProgressChild() { return &m_days; }
    QString dateText() const;

public slots:
    void previousDay() { step(-1, Slide::Right); }
    void nextDay() { step(1, Slide::Left); }
    void openSpinner();

signals:
    void dayChanged();

private:
    QDate day() const;
    void setDay(QDate day);
    void step(int days, Slide slide);
    void showDay(Slide slide);

    ViewNavigator m_days{hub().screenFactory(), this};
};
