/*
 * Builds the cards of one day's reports and opens the section that is tapped on a card. Opening
 * first clears old rows from the device, then shows the stored reports or, when they are missing
 * or a refresh is asked for, downloads the weather and after it the reports. Both ways end in
 * showReports, which fills the cards and m_reports side by side, so that a card's index finds its
 * report. A tap writes the day and the edit mode into the work order before the section's screen
 * is pushed.
 */
#include "ProgressChildGeneral.h"

#include "store/PendingQueues.h"
#include "sync/DownloadMerge.h"
#include "valueObjects/Dates.h"

ProgressChildGeneral::ProgressChildGeneral(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "loaginDailyProgress")
    , m_cards(new RowListModel({{"number", "number"},
                                {"reportTitle", "title"},
                                {"scope", "scope"},
                                {"weather", "weather"},
                                {"precipitation", "precipitation"},
                                {"census", "census"},
                                {"observations", "observations"},
                                {"photos", "photos"},
                                {"cancelled", [](const Row &card) { return card["cancelled"] == "true"; }}},
                               this))
{
}

void ProgressChildGeneral::open()
{
    // The purge runs before anything is read, so the cards are built from files that have already
    // been thinned out.
    purgeOtherDays();
    // The mode is cleared here and becomes "edit" again when a section is opened from a card.
    workorder().DailybandSelected.clear();
    if (!isOnline())
        hub().refresh()->hiddenSync();

    const bool forced = workorder().Refresh == "True";
    const Download reports = downloads::dailyReports(scope(), day());
    // Stored reports are enough unless a refresh was asked for; this path fetches no weather.
    if (!forced && reports.isStored(store()))
        return showReports(ofDay(read(files::dailyprogress)));
    // Offline the stored reports are still the best there is, also after a refresh. Without any, the cards would read
    // as a day without reports.
    if (!isOnline() && !store().exists(reports.file))
        return showLoadFailure();
    if (!isOnline())
        return showReports(ofDay(read(files::dailyprogress)));
    download();
}

// The day handed over counts just while offline. Handed yesterday, the view shows yesterday
// offline but today as soon as the network is back.
QString ProgressChildGeneral::day() const
{
    const QString handed = data()["DateTimeString"];
    return !isOnline() && !handed.isEmpty() ? handed : toWireDate(clock().today());
}

// The user's rows of other days are of no use on the device once they are sent.
void ProgressChildGeneral::purgeOtherDays()
{
    const QString today = toWireDate(clock().today());
    Change change(store());
    for (const ReportSection &section : sections::all) {
        const StorePath file = section.kind->data.in(scope());
        if (!store().exists(file))
            continue;
        const Rows waiting = DownloadMerge::waitingRows(change, *section.kind, scope());
        Rows kept;
        // A row goes when it is the user's own, of another day and not waiting to be sent. The
        // user's row of yesterday is dropped once sent; a colleague's row of yesterday stays.
        for (const Row &row : change.rows(file)) {
            const bool stale = row["UserID"] == user().UserID && row[section.dateField] != today;
            if (!stale || waiting.contains(row))
                kept.append(row);
        }
        // Rows are only ever left out, so an equal count means that nothing changed and the file
        // need not be written.
        if (kept.size() != change.rows(file).size())
            change.write(file, kept);
    }
    succeeded(change.commit());
}

void ProgressChildGeneral::download()
{
    const QString today = toWireDate(clock().today());
    // The weather comes first, so that the cards show it; the cards come whether or not it came, and at once when the
    // device goes offline meanwhile.
    const auto ended = std::make_shared<bool>(false);
    // The flag is shared because the lambda is copied into both callbacks below: whichever comes
    // first shows the cards, and the later one returns here.
    const auto showCards = [this, ended, today](bool weatherFailed) {
        if (std::exchange(*ended, true))
            return;
        // The weather on the device may be out of date, or missing for a new report: the cards say so.
        m_weatherFailed = weatherFailed;
        load(downloads::dailyReports(scope(), today), true, [this](const LoadedList &reports) {
            // Rows are shown when they were downloaded now or are held on the device; with
            // neither, an empty list would pass for a day without reports.
            if (!reports.onDevice && reports.end != LoadedList::Downloaded)
                return showLoadFailure();
            showReports(ofDay(reports.rows));
        });
    };
    // The first callback is for going offline and counts as a failure. A reply that arrived but
    // could not be stored does not count as a failed fetch.
    awaitShown(
        downloads::weather(scope(), today).start(sync()), [showCards] { showCards(true); },
        [showCards](const Reply &weather) { showCards(weather.failed() && !weather.unstored); });
}

Rows ProgressChildGeneral::ofDay(const Rows &reports) const
{
    return rowsMatching(reports, {{"DateSubmitted", day()}});
}

void ProgressChildGeneral::showReports(const Rows &reports)
{
    hub().refresh()->endRefresh();
    if (reports.isEmpty())
        return setState("noRecords");

    // The section files are read once here and shared by all the cards, instead of once per
    // report.
    const SectionRows sectionRows{.weather = read(files::weather),
                                  .census = read(files::census),
                                  .observations = read(files::observations),
                                  .photos = read(files::censusPhotos),
                                  .pendingPictures = read(kinds::photos.pictureQueue)};
    const ReportRules rules(session());

    Rows cards;
    // This list must grow together with the cards, since showSection uses the card's index in it.
    m_reports.clear();
    for (qsizetype place = 0; place < reports.size(); ++place) {
        const Row &report = reports.at(place);
        if (!rules.showsReport(report["DialogStatus"]))
            continue;
        Row card = cardOf(report, sectionRows);
        // The number comes from the place, not from the card's index: of three reports with the
        // second hidden, the cards read "1" and "3" but have the indexes 0 and 1.
        card.set("number", QString::number(place + 1));
        cards.append(card);
        m_reports.append(ReportRef::of(report));
    }
    m_cards->setRows(cards);
    setState("DailyProgress");
}

Row ProgressChildGeneral::cardOf(const Row &report, const SectionRows &rows) const
{
    Row card = reportCard(report, rows, user().temperatureUnit());
    // The texts made from the stored weather are replaced, so that old values do not pass for
    // current ones.
    if (m_weatherFailed) {
        card.set("weather", tr("The weather could not be fetched"));
        card.set("precipitation", {});
    }
    return card;
}

void ProgressChildGeneral::showSection(int card, ProgressChildGeneral::Section section)
{
    if (card < 0 || card >= m_reports.size())
        return;
    const ReportRef &report = m_reports.at(card);
    // The frame's day, which is that of the cards also when the network has come back since they were built.
    const QDate stored = workorder().ProgressReportDate;
    const QDate date = stored.isValid() ? stored : clock().today();
    // The section screens take the report's day from these two fields, the short form and the wire
    // form of the same date, so they are set together.
    workorder().DateSubmittedSelected = date.toString("MM/dd/yy");
    workorder().DateSubmittedSelectedFull = toWireDate(date);
    // With "edit" the section screens work on the report handed over instead of on today's own.
    workorder().DailybandSelected = "edit";
    const ViewData selection{.values = report.selectionValues()};

    // Weather is the one section checked before it opens. The check stands before the bar and
    // header are hidden, so a refusal leaves the screen as it was.
    if (section == Weather) {
        if (const auto refusal = ReportRules(session()).toOpenWeather(report); refusal != ReportRules::Allowed)
            return toast(ReportRules::message(refusal), ReportRules::durationOf(refusal));
    }
    hub().bars()->hiddebottomProgress();
    if (section == Weather || section == Observations)
        hub().header()->hiddeWoDetailsimple();
    hub().push(screenOf(section), selection);
}

Screen ProgressChildGeneral::screenOf(Section section) const
{
    switch (section) {
    case Weather:
        return Screen::AddEditWeather;
    case Census:
        return Screen::ProgressReportCensus;
    case Observations:
        return Screen::ProgressReportObs;
    case Photos:
        break;
    }
    // Photos leaves the switch to end here, which also gives a value outside the enum a screen.
    return Screen::PrgsRprtPhotosDetail;
}
