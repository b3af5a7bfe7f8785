/*
 * Keeps the day that the daily report shows and swaps the list below the date bar whenever that
 * day changes. The day lives in the work order, not in this class, so child views and editors
 * share it. The arrows, the swipes and the spinner's search each set the day first and then push
 * the list, which depends on that order.
 */
#include "ProgressReport.h"

#include "valueObjects/Dates.h"

void ProgressReport::open()
{
    // The editors have stored their photo with its queue entries; what is left is to send them.
    if (data()["addPhotoProgress"] == "true" || data()["editPhotoProgress"] == "true")
        sync().executeProgressListPending();

    introduce(Screen::ProgressReport, tr("Daily Progress"), Screen::MenuWorkorder);
    if (data().zyncData)
        workorder().Refresh = "True";
    hub().refresh()->showSync();
    hub().header()->showWoDetailsimple();
    context().keys.restoreReportContext();
    workorder().WorkersActivity.clear();

    setState("DailyReport");
    // Storing the result of day() looks idle but fixes today as the stored day when none was
    // valid, and refreshes the date text.
    setDay(day());
    if (day() != clock().today())
        showDay(Slide::Down);
    else
        m_days.pushView(Screen::ProgressChildGeneral, {}, Slide::None);

    hub().bars()->showbottomProgress();
    hub().bars()->permissionProgress();
    if (isOnline())
        hub().uploads()->loadPendingprogressimg();
}

QString ProgressReport::dateText() const
{
    return formats().weekdayAndDate(day());
}

void ProgressReport::openSpinner()
{
    m_spinnerDate.setDate(day());
    setState("DateSpinner");
}

void ProgressReport::search()
{
    // A search that arrives when the spinner is no longer open must not move the day to the
    // spinner's date.
    if (state() != "DateSpinner")
        return;
    setState("DailyReport");
    setDay(m_spinnerDate.date());
    showDay(Slide::Up);
}

QDate ProgressReport::day() const
{
    const QDate stored = workorder().ProgressReportDate;
    return stored.isValid() ? stored : clock().today();
}

void ProgressReport::setDay(QDate day)
{
    workorder().ProgressReportDate = day;
    emit dayChanged();
}

void ProgressReport::step(int days, Slide slide)
{
    setState("DailyReport");
    // The step counts from the day shown, also when the spinner stood on another: from 1 May, one
    // step back gives 30 April.
    setDay(day().addDays(days));
    showDay(slide);
}

void ProgressReport::showDay(Slide slide)
{
    // Offline one view serves all days and is handed the date. Online today's view needs no date,
    // and other days have a view of their own.
    if (!isOnline())
        m_days.pushView(Screen::ProgressChildGeneral, {.values = {{"DateTimeString", toWireDate(day())}}}, slide);
    else if (day() == clock().today())
        m_days.pushView(Screen::ProgressChildGeneral, {}, slide);
    else
        m_days.pushView(Screen::ProgressChildNavigate, {}, slide);
}
