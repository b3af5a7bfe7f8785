/*
 * Decides who may see and change a daily report, and builds the reports' rows and cards. A
 * ReportRef is made from a report row or from the work order's current selection, and ReportRules
 * tests it against the session's user, roles and permissions. A refusal is a value that message()
 * and durationOf() turn into what the user reads and for how long. dailyReport_AddDraft adds a
 * report row to a change that its caller commits, while reportCard only reads rows and returns
 * texts.
 */
#include "Report.h"

#include "store/Change.h"
#include "store/LocalXMLOperations.h"
#include "sync/Download.h"

ReportRef ReportRef::of(const Row &report)
{
    return {.id = report["DailyReportID"],
            .day = report["DateSubmitted"],
            .author = report["Author"],
            .status = report["DialogStatus"],
            .userId = report["UserID"],
            .authorId = report["AuthorID"]};
}

ReportRef ReportRef::selected(const GlobalWorkorderDetail &workorder)
{
    return {.id = workorder.DailyReportIDSelected,
            .day = workorder.DateSubmittedSelectedFull,
            .author = workorder.AuthorSelected,
            .status = workorder.DialogStatusSelected,
            .userId = workorder.ReportUserIDSelected,
            .authorId = workorder.AuthorID};
}

// The day is not among these values, and select() does not set it either. selected() takes it from
// DateSubmittedSelectedFull, which has to be set separately. The keys must stay the same as those
// in select(), or a value is dropped without a word.
Row ReportRef::selectionValues() const
{
    return {{"DailyReportIDSelected", id},
            {"AuthorSelected", author},
            {"DialogStatusSelected", status},
            {"ReportUserIDSelected", userId},
            {"AuthorID", authorId}};
}

// A key that is present with an empty value does clear its field; only an absent key keeps the old
// one.
void ReportRef::select(GlobalWorkorderDetail &workorder, const Row &values)
{
    const std::pair<const char *, QString *> fields[] = {
        {"DailyReportIDSelected", &workorder.DailyReportIDSelected},
        {"AuthorSelected", &workorder.AuthorSelected},
        {"DialogStatusSelected", &workorder.DialogStatusSelected},
        {"ReportUserIDSelected", &workorder.ReportUserIDSelected},
        {"AuthorID", &workorder.AuthorID},
    };
    for (const auto &[key, field] : fields) {
        if (values.contains(key))
            *field = values[key];
    }
}

// Only a reference to the session is kept, so the session must outlive the rules. In return, each
// question is answered from the permissions and roles as they are at that moment.
ReportRules::ReportRules(const Session &session)
    : m_session(session)
{
}

// Compares user ids, as two people can share a name. A report opened from an add tile may have no
// user id and then does not count as own, so callers that accept such a report must say so
// themselves.
bool ReportRules::isOwn(const ReportRef &report) const
{
    return report.userId == m_session.user.UserID;
}

// The order of the tests picks the message: somebody else's Committed report is refused as NotOwn,
// not as NotDraft.
ReportRules::Refusal ReportRules::toEdit(const ReportRef &report) const
{
    if (!isOwn(report))
        return NotOwn;
    if (report.status != "Draft")
        return NotDraft;
    return m_session.permissions.granted(Right::EditProgressReport) ? Allowed : withoutEditRight();
}

// Meant for use after granted() has said no. It separates a right that was loaded and refused from
// one that is not known yet, so that the user is not sent to the administrator over missing data.
ReportRules::Refusal ReportRules::withoutEditRight() const
{
    return m_session.permissions.known(Right::EditProgressReport) ? NoRight : RightUnknown;
}

ReportRules::Refusal ReportRules::toOpenWeather(const ReportRef &report) const
{
    if (!isOwn(report))
        return NotOwn;
    return report.status == "Draft" ? Allowed : NotDraft;
}

ReportRules::Refusal ReportRules::toWriteObservation(const ReportRef &report, bool fromCard,
                                                     const QString &sectionRoles) const
{
    if (fromCard && !isOwn(report))
        return NotOwn;
    // An empty status counts as open because a section opened from an add tile has no report
    // status to test.
    const bool open = report.status == "Draft" || report.status.isEmpty();
    if (open && m_session.permissions.granted(Right::EditProgressReport)) {
        const QString &roles = m_session.user.RolesID;
        // An empty role list on either side refuses before the lists are compared. The result is
        // NoRight, so a missing role and a missing right read the same to the user.
        const bool sharesRole = !roles.isEmpty() && !sectionRoles.isEmpty() && rights::shareRole(roles, sectionRoles);
        return sharesRole ? Allowed : NoRight;
    }
    // Without the right, a report that has no status yet (the add tile's) is refused as not being a draft.
    return report.status != "Draft" ? NotDraftToAdd : withoutEditRight();
}

// Gives no reason, unlike toWriteObservation(). An empty user id passes here, for the add tile's
// report, but a user id that is present must be the user's own.
bool ReportRules::mayChangeObservation(const ReportRef &report, const QString &sectionRoles) const
{
    return (report.status == "Draft" || report.status.isEmpty())
           && m_session.permissions.granted(Right::EditProgressReport) && (report.userId.isEmpty() || isOwn(report))
           && rights::shareRole(sectionRoles, m_session.user.RolesID);
}

// Draft and Committed each need their own right. Any other status except Cancelled, an empty one
// too, is not shown.
bool ReportRules::showsReport(const QString &status) const
{
    const GlobalPermissions &permissions = m_session.permissions;
    return (status == "Draft" && permissions.granted(Right::ViewDraftProgressReport))
           || (status == "Committed" && permissions.granted(Right::ViewCommittedProgressReport))
           || status == "Cancelled";
}

// One of the three is enough. Only the exact value "No" opens a section to everyone; with any
// other value, an empty one too, a shared role or the right has to decide.
bool ReportRules::showsSection(const Row &section) const
{
    return rights::shareRole(section["StringRoles"], m_session.user.RolesID)
           || m_session.permissions.granted(Right::ViewConfProgRptSection) || section["IsConfidential"] == "No";
}

// Allowed gives an empty string. There is no default case, so a compiler that warns about
// unhandled enumerators can point out a refusal added without a text.
QString ReportRules::message(Refusal refusal)
{
    switch (refusal) {
    case NotOwn:
        return QObject::tr("You can only update your own Daily Progress Report.");
    case NotDraft:
        return QObject::tr("This record is not in Draft status and cannot be modified.");
    case NotDraftToAdd:
        return QObject::tr("This record is not in Draft status and cannot be added.");
    case NoRight:
        return QObject::tr("You don't have permission to edit. Please contact your System Administrator.");
    case RightUnknown:
        return QObject::tr("The data could not be fetched");
    case Allowed:
        break;
    }
    return {};
}

std::chrono::milliseconds ReportRules::durationOf(Refusal refusal)
{
    using namespace std::chrono_literals;
    return refusal == NotOwn || refusal == NotDraft ? 2000ms : 3000ms;
}

// Works inside the caller's change and does not commit, so the report and the entry that caused it
// are committed together.
void dailyReport_AddDraft(Change &change, const Session &session, const QString &day, const Row &values)
{
    const Scope scope = Scope::of(session);
    const StorePath file = files::dailyprogress.in(scope);
    // By id, not by name: a namesake on the work order has reports of his own.
    if (containsRow(change.rows(file), {{"DateSubmitted", day}, {"UserID", session.user.UserID}}))
        return;

    Row report{{"DailyReportID", change.store().createLocalId(scope.workorderFolder())},
               {"WorkorderID", session.workorder.WorkorderID},
               {"DateSubmitted", day},
               {"Author", session.user.fullName()},
               {"AuthorID", session.workorder.GeneralWOisTeam},
               {"UserID", session.user.UserID},
               {"DialogStatus", "Draft"},
               {"IssuedBy", session.user.UserID},
               {"WeatherCondition", {}},
               {"WeatherTemperature", {}},
               {"IsConfidential", {}},
               {"CensusCount", {}},
               {"ObsCount", {}},
               {"PhotoCount", {}}};
    // Set last, so that the entry's values replace the empty ones above: a first census line
    // passes CensusCount "1", and the other counts stay empty.
    report.set(values);
    appendToList(change, file, report);
}

namespace {

// Only "00" reads as the original. A report made on this device names no modification, so its line ends at the
// caption: the device cannot tell which one the report will cover.
QString scopeOf(const QString &modification)
{
    return modification == "00" ? QObject::tr("Original") : modification;
}

} // namespace

Row reportCard(const Row &report, const SectionRows &rows, const QString &temperatureUnit)
{
    const ReportRef ref = ReportRef::of(report);
    // The date field is a parameter because each section table names its day differently. The user
    // id is compared too, so reports of two authors on one day keep their rows apart.
    const auto owned = [&ref](const Rows &table, const char *dateField) {
        Rows own;
        for (const Row &row : table) {
            if (ref.owns(row, dateField))
                own.append(row);
        }
        return own;
    };

    const Rows ownWeather = owned(rows.weather, sections::weather.dateField);
    const Row conditions = ownWeather.isEmpty() ? Row() : ownWeather.last();
    const QString precipitation = conditions["WeatherPrecipitation"];

    const qsizetype censusCount = owned(rows.census, sections::census.dateField).size();
    // Rows without text are not counted: five section rows of which two have a ContentDesc count
    // as 2.
    qsizetype observationCount = 0;
    for (const Row &row : owned(rows.observations, sections::observations.dateField))
        observationCount += row["ContentDesc"].isEmpty() ? 0 : 1;
    const qsizetype photoCount = owned(rows.photos, sections::photos.dateField).size();
    // The device's photo rows count only while a picture of this day and user is pending. With
    // four rows and a PhotoCount of "2", the card shows (4) while one is pending and (2)
    // otherwise.
    const bool picturesWait = containsRow(rows.pendingPictures, {{"Date", ref.day}, {"UserID", ref.userId}});

    // Zero on the device means nothing held here, so the stored count is used: 3 on the device and
    // "5" stored give (3), 0 and "5" give (5). An empty or non-numeric stored count reads as 0.
    const auto shown = [](qsizetype onDevice, const QString &stored) {
        return '(' + QString::number(onDevice != 0 ? onDevice : stored.toInt()) + ')';
    };
    return {
        {"title", ref.author + (ref.status == "Draft" ? QObject::tr(" (Draft)") : QString(" "))},
        {"scope", QObject::tr("Scope: %1").arg(scopeOf(report["WorkorderMod"]))},
        {"weather", conditions["WeatherCondition"] + ", " + conditions["WeatherTemperatureLow"] + '/'
                        + conditions["WeatherTemperatureHigh"] + ' ' + temperatureUnit},
        {"precipitation", precipitation.isEmpty() ? QString() : QObject::tr("Precipitation: %1''").arg(precipitation)},
        {"census", shown(censusCount, report["CensusCount"])},
        {"observations", shown(observationCount, report["ObsCount"])},
        {"photos", shown(picturesWait ? photoCount : 0, report["PhotoCount"])},
        {"cancelled", ref.status == "Cancelled" ? "true" : "false"}};
}
