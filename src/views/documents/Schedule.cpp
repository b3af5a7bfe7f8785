#include "Schedule.h"

#include "services/Links.h"

void Schedule::open()
{
    hub().header()->headerWoGeneral();
    introduce(Screen::Schedule, tr("Schedule Information"), Screen::MenuWorkorder);

    // A reply without a list leaves the stored schedule.
    const Download schedule{.file = files::schedule.in(scope()),
                            .request =
                                [scope = scope()](ServTarnwell &service) {
                                    return service.getSchedule(scope.companyLogin, scope.workorderId);
                                },
                            .onlyLists = true};
    // Offline, the schedule on the device is shown; without one, its empty text would read as a schedule without rows.
    loadOrFail(
        schedule, data().zyncData, [this](const LoadedList &list) { showView(list.rows); }, OfflineWithout::Failing);
    // A refresh ends once its download is asked for, not when the schedule comes.
    if (isOnline()) {
        hub().refresh()->showSync();
        hub().refresh()->showbtnSync();
    }
}

void Schedule::showView(const Rows &rows)
{
    hub().refresh()->endRefresh();
    m_record = rows.value(0);
    setState("schedule");
    emit changed();
}

QVariantMap Schedule::texts() const
{
    return {{"name", m_record["ScheduleName"]},
            {"date", m_record["ScheduleDate"]}, // As the service gives it.
            {"description", m_record["ScheduleDescription"]}};
}

void Schedule::showattachment() const
{
    // Opened online or not: the browser tells whether the document can be reached.
    if (hasAttachment())
        openLink(links::document(user(), user().CompanyLogin, m_record["UploadsFolder"], m_record["Attachment"]));
}
