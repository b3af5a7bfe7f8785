// One life of the application in a soak: the real application on a data folder that outlives it, against a back office
// in another process, driven by taps from a seed. Every save that the application confirms goes into the ledger
// before the next tap. The life ends when its steps are done, or when the soak kills it.

#include "Ledger.h"
#include "app/TarnwellSoftware.h"
#include "store/PendingQueues.h"
#include "support/Fingers.h"
#include "support/Office.h"
#include "support/SamplePictures.h"
#include "support/TestPlatform.h"
#include "views/hub/MainContainer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <random>

using namespace std::chrono_literals;

namespace {

// takeStep() picks from this list, and nothingWaits() looks into the work order queues of these
// three alone. A step that names a work order outright, as useContact() does with 2400117, has to
// name one from here, or drain() would neither open it nor check its queues.
const QStringList workorders{"2400117", "2400152", "2300981"};

struct Plan
{
    Addresses addresses;
    QString dataFolder;
    QString ledger;
    QString keyring; // The secrets of the device, which a real keyring would keep across lives.
    quint64 seed = 0;
    int round = 0;
    int steps = 0;
    int killAtOperation = -1;
    int fullFrom = -1; // The disk is full from this step until `fullUntil`.
    int fullUntil = -1;
    bool drain = false;
};

// An option that is left out gives an empty text, which toInt() turns into 0, so a life without
// steps takes none. Only kill-at has a default of its own, the same -1 as in Plan. The application
// object must exist already, because process() ends it with a message on an unknown option.
Plan parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption server("server", "", "URL"), attachments("attachments", "", "HOST"),
        accounting("accounting", "", "URL"), data("data", "", "DIR"), ledgerFile("ledger", "", "FILE"),
        keyring("keyring", "", "FILE"), seed("seed", "", "N"), round("round", "", "N"), steps("steps", "", "N"),
        kill("kill-at", "", "N", "-1"), full("full", "", "FROM,UNTIL"), drain("drain");
    parser.addOptions(
        {server, attachments, accounting, data, ledgerFile, keyring, seed, round, steps, kill, full, drain});
    parser.process(arguments);

    Plan plan;
    plan.addresses = {.GeneralURL = parser.value(server),
                      .GeneralAttachmentURL = parser.value(attachments),
                      .GeneralURLacctrx = parser.value(accounting),
                      .strURLMonitor = parser.value(server),
                      .webMap = "https://map.example/",
                      .androidStore = "https://store.example/android",
                      .iosStore = "https://store.example/ios"};
    plan.dataFolder = parser.value(data);
    plan.ledger = parser.value(ledgerFile);
    plan.keyring = parser.value(keyring);
    plan.seed = parser.value(seed).toULongLong();
    plan.round = parser.value(round).toInt();
    plan.steps = parser.value(steps).toInt();
    plan.killAtOperation = parser.value(kill).toInt();
    if (parser.isSet(full)) {
        // "5,8" gives 5 and 8. Without the comma the second section is empty and becomes 0, and a
        // window that ends at 0 holds no step.
        plan.fullFrom = parser.value(full).section(',', 0, 0).toInt();
        plan.fullUntil = parser.value(full).section(',', 1, 1).toInt();
    }
    plan.drain = parser.isSet(drain);
    return plan;
}

QString numberText(int value)
{
    return QString::number(value);
}

} // namespace

class Life : public QObject, public Fingers
{
    Q_OBJECT

public:
    // Seed and round together fix the random sequence: seed 2 in round 5 starts from 2000011. The
    // same pair repeats its choices, while the next round of the same seed makes others.
    explicit Life(const Plan &plan)
        : m_plan(plan)
        , m_hardware(m_clock, DeviceFacts::androidPhone(), plan.dataFolder)
        , m_random(plan.seed * 1000003 + quint64(plan.round))
    {
    }

    // The exit status when no check failed: 0, or 3 when the queues would not drain, 4 when signing in failed.
    int outcome = 0;

private slots:
    // The one test function of the life. The keyring must be filled before start(), since
    // signedIn() looks right after it whether the application has already come up signed in. A
    // drain takes no random steps.
    void live()
    {
        // Turns a matching warning into a failed check. The step loop, the drain loop and the
        // ledger writes all ask for that state, so one such warning ends the life's work.
        QTest::failOnWarning(QRegularExpression(R"(\.qml|QML|Qml|qrc:|screen table|QQuick)"));
        loadKeyring();
        // Set before start(), so that the limit is already in force while the application starts
        // up, not only during the steps.
        m_hardware.disk.killsProcess = true;
        m_hardware.disk.operationsLeft = m_plan.killAtOperation;
        start();
        if (!signedIn())
            return;
        if (m_plan.drain)
            return drain();

        for (int step = 0; step < m_plan.steps && !QTest::currentTestFailed(); ++step) {
            // The window is half open: with 5 and 8 the disk is full in steps 5, 6 and 7 and has
            // room again in step 8. With both at -1 no step meets the condition.
            m_hardware.disk.full = step >= m_plan.fullFrom && step < m_plan.fullUntil;
            takeStep(step);
        }
    }

protected:
    QQuickWindow *window() const override { return m_application->window(); }
    // The leading colons reach the free function. Without them the name would find this member,
    // which takes no arguments.
    void settle() override { ::settle(m_application->context(), m_clock); }

private:
    using Values = QMap<QString, QString>;

    // Steps

    void takeStep(int step)
    {
        // Round 3, step 12 gives "soak-3-12", which no other step of the same soak has. It must
        // hold no space: pictureOf() takes everything before the first space as the marker.
        const QString marker = QString("soak-%1-%2").arg(m_plan.round).arg(step);
        // Drawn before the action, and also for actions that do not use it, so that each step
        // begins with the same two draws.
        const QString &workorder = workorders[pick(int(workorders.size()))];
        // Of 13 equal choices, 0 and 1 add a punch item, 2 to 10 have one action each, and 11 and
        // 12 fall to the default, where time passes.
        switch (pick(13)) {
        case 0:
        case 1:
            return addPunchItem(marker, workorder);
        case 2:
            return editPunchItem();
        case 3:
            return addExpense(marker);
        case 4:
            return editExpense();
        case 5:
            return enterWeather(workorder);
        case 6:
            return addCensusLine(marker, workorder);
        case 7:
            return writeObservation(marker, workorder);
        case 8:
            return addPhoto(marker, workorder);
        case 9:
            return useContact();
        case 10:
            return editCensusLine();
        default:
            // Time passes: the application notices whether the back office can be reached, and sends.
            m_clock.advance(31s);
            return settle();
        }
    }

    // Like the other steps, it gives up quietly when a screen does not offer what it needs.
    // Nothing is in the ledger by then, because the attempt is only noted inside save().
    void addPunchItem(const QString &marker, const QString &workorder)
    {
        if (!openModule(workorder, "imgPunchList") || !sees("grppunchlist"))
            return;
        const QString location = firstValue(files::locations, "LocationName");
        tap("grppunchlist");
        if (location.isEmpty() || !sees("Location"))
            return;
        tap("Location");
        if (!sees(location))
            return;
        tap(location);
        // The version after the marker lets an edit be told from the text before it. The marker
        // stays the same through all edits.
        writeLine("Description", marker + " v1");
        const bool withPicture = pick(2) == 0;
        if (withPicture)
            attach("btnUpload");
        save({"try", "punch", marker, workorder, {{"PunchDescription", marker + " v1"}}}, "btnSavePunchList",
             withPicture ? pictureOf(kinds::punchItems, "PunchDescription", "PunchBeforeImage", marker) : nullptr);
    }

    // Edits a punch item that the ledger knows as saved. The item is looked up on the list by its
    // last confirmed description, so if the list shows another text, the step ends without an
    // attempt.
    void editPunchItem()
    {
        const std::optional<LedgerLine> known = anySaved("punch");
        if (!known || !openModule(known->workorder, "imgPunchList") || !sees("Just Created"))
            return;
        tap("Just Created");
        const QString description = known->values["PunchDescription"];
        if (!sees(description))
            return;
        tap(description);
        if (!sees("EditPunch"))
            return;
        tap("EditPunch");
        // "soak-3-12 v1" becomes "soak-3-12 v2". Once this is confirmed, anySaved() returns the
        // new line for the marker, and the next edit counts on from 2.
        const QString edited = QString("%1 v%2").arg(known->marker).arg(version(description) + 1);
        writeLine("Description", edited);
        save({"try", "punch", known->marker, known->workorder, {{"PunchDescription", edited}}}, "btnSavePunchList");
    }

    void addExpense(const QString &marker)
    {
        if (!openExpenses() || !sees("grpexpenses"))
            return;
        tap("grpexpenses");
        tap("lblEA");
        if (!sees("2400117-E02 - Equipment rental"))
            return;
        tap("2400117-E02 - Equipment rental");
        writeLine("lblDescription", "txtDescription", marker);
        // The whole part runs from 10 to 309 and the cents from 10 to 99, so the cents always have
        // two digits and the text needs no padding: "10.10" up to "309.99".
        const QString amount = QString("%1.%2").arg(10 + pick(300)).arg(10 + pick(90));
        type("txtAmount", amount);
        tap("lblPaid");
        tap("Employee");
        const bool withReceipt = pick(2) == 0;
        if (withReceipt)
            attach("btnUploadiOSAux");
        save({"try", "expense", marker, {}, {{"ExpenseDescription", marker}, {"ExpenseAmount", amount}}}, "btnSaveEA",
             withReceipt ? pictureOf(kinds::expenses, "ExpenseDescription", "ExpenseAttachment", marker) : nullptr);
    }

    void editExpense()
    {
        const std::optional<LedgerLine> known = anySaved("expense");
        if (!known || !openExpenses() || !sees(known->marker))
            return;
        tap(known->marker);
        if (!sees("txtAmount") || !sees("btnSaveEA"))
            return;
        const QString amount = QString("%1.%2").arg(10 + pick(300)).arg(10 + pick(90));
        type("txtAmount", amount);
        save({"try", "expense", known->marker, {}, {{"ExpenseDescription", known->marker}, {"ExpenseAmount", amount}}},
             "btnSaveEA");
    }

    // The day's weather is one record of the report: a first entry adds it, later ones change it.
    void enterWeather(const QString &workorder)
    {
        if (!openModule(workorder, "imgProgress"))
            return;
        if (sees("grpweather"))
            tap("grpweather");
        else if (sees("grpWeather2"))
            tap("grpWeather2");
        else
            return;
        if (!sees("cmbCondition"))
            return;
        tap("cmbCondition");
        if (!sees("Overcast"))
            return;
        tap("Overcast");
        // The high lies between 60 and 89 and the low between 30 and 59, so the low is below the
        // high in every entry.
        const Values values{{"WeatherPrecipitation", numberText(pick(9))},
                            {"WeatherTemperatureHigh", numberText(60 + pick(30))},
                            {"WeatherTemperatureLow", numberText(30 + pick(30))}};
        typeInto("txtPrecipitation", values["WeatherPrecipitation"]);
        typeInto("txtTemperatureHigh", values["WeatherTemperatureHigh"]);
        typeInto("txtTemperatureLow", values["WeatherTemperatureLow"]);
        // The marker comes from the work order and not from the step, so that all entries for one
        // work order count as the same record in the ledger.
        save({"try", "weather", "weather-" + workorder, workorder, values}, "btnSave");
    }

    void addCensusLine(const QString &marker, const QString &workorder)
    {
        if (!openModule(workorder, "imgProgress") || !sees("grpcensus"))
            return;
        tap("grpcensus");
        const QString company = firstValue(files::companies, "EntityName", pick(4));
        if (company.isEmpty() || !sees(company))
            return;
        tap(company);
        if (!sees("txtWorkers"))
            return;
        const QString workers = numberText(1 + pick(9));
        typeInto("txtWorkers", workers);
        typeInto("txtHours", "8");
        tap("grpActivity");
        type("txtActivity", marker);
        tap("btncontinue");
        // The milestone is optional here: if the device holds none, or the form does not offer it,
        // the line is saved without one instead of the step being given up.
        const QString milestone = firstValue(files::milestones, "SchedLineName");
        if (!milestone.isEmpty() && sees("grpMileston")) {
            tap("grpMileston");
            if (sees(milestone))
                tap(milestone);
        }
        save({"try", "census", marker, workorder, {{"WorkersActivity", marker}, {"NumWorkers", workers}}}, "btnSave");
    }

    void editCensusLine()
    {
        const std::optional<LedgerLine> known = anySaved("census");
        if (!known || !openModule(known->workorder, "imgProgress") || !sees("grpCensus2"))
            return;
        tap("grpCensus2");
        // A line shows its task and activity together.
        const QStringList shown = texts();
        // The separator belongs to the comparison: "Framing · soak-1-4" matches the marker
        // "soak-1-4", while a line that ends in "soak-1-14" does not.
        const auto line = std::ranges::find_if(
            shown, [&](const QString &text) { return text == known->marker || text.endsWith(" · " + known->marker); });
        if (line == shown.end())
            return;
        tap(*line);
        m_clock.advance(500ms);
        settle();
        if (!sees("EditCensus"))
            return;
        tap("EditCensus");
        if (!sees("txtWorkers"))
            return;
        const QString workers = numberText(1 + pick(9));
        typeInto("txtWorkers", workers);
        save({"try",
              "census",
              known->marker,
              known->workorder,
              {{"WorkersActivity", known->marker}, {"NumWorkers", workers}}},
             "btnSave");
    }

    // A section holds one text of the day. A section without one opens its text at once; one that has it shows it,
    // to be changed there.
    void writeObservation(const QString &marker, const QString &workorder)
    {
        if (!openModule(workorder, "imgProgress") || !sees("grpObservation"))
            return;
        tap("grpObservation");
        if (!sees("Work Performed"))
            return;
        tap("Work Performed");
        // Read now, while the screen that the tap opened is still shown. The answer is needed
        // again at the end, to choose how the save is judged.
        const bool written = screen() == "PrgsRprtObsDetail";
        if (written) {
            m_clock.advance(500ms);
            settle();
            if (!sees("EditObs"))
                return;
            tap("EditObs");
        }
        if (!sees("txtObservation"))
            return;
        const QString text = "Work performed, " + marker;
        type("txtObservation", text);
        const LedgerLine line{"try", "observation", "observation-" + workorder, workorder, {{"ContentDesc", text}}};
        if (!written)
            return save(line, "save");
        // The text is changed in place, and the screen stays.
        note(line);
        takeToasts();
        tap("save");
        confirm(line, m_toasts.contains("Updated"));
    }

    void addPhoto(const QString &marker, const QString &workorder)
    {
        if (!openModule(workorder, "imgProgress") || !sees("grpphoto"))
            return;
        tap("grpphoto");
        // Must be set before the gallery button is tapped, since this is the picture that the test
        // platform has to offer. The width varies from 640 to 1039.
        m_hardware.media.picture = samplePicture({640 + pick(400), 480});
        if (!sees("btnGallery"))
            return;
        tap("btnGallery");
        if (!sees("txtPhotoDesc"))
            return;
        type("txtPhotoDesc", marker);
        save({"try", "photo", marker, workorder, {{"FileDescription", marker}}}, "btnSave",
             pictureOf(kinds::photos, "FileDescription", "FileName", marker));
    }

    // A call to a member of the team. Only one that waits in the device's file is owed to the back office: one that
    // goes at once is neither queued nor sent again.
    void useContact()
    {
        if (!openModule("2400117", "imgContacts") || !sees("btnCustomer"))
            return;
        tap("btnCustomer");
        if (!sees("Helen Marsh"))
            return;
        tap("Helen Marsh");
        if (!sees("groupOffice"))
            return;
        // Counts the rows in the file of waiting contact events. A count that grows across the tap
        // shows that the call was queued.
        const auto waiting = [this] { return rows(files::contactEventsSync).size(); };
        const qsizetype before = waiting();
        tap("groupOffice");
        // The line has the verb "queued" and no attempt before it, because there is no form to be
        // accepted or refused. anySaved() passes over it, as it takes only "saved" lines.
        if (waiting() > before && !QTest::currentTestFailed())
            ledger::append(m_plan.ledger, {"queued", "contact", {}, "2400117", {{"EventType", "call office"}}});
    }

    // The last life: with the back office well again, the application sends what waits as each work order is opened.
    void drain()
    {
        for (int pass = 0; pass < 12 && !QTest::currentTestFailed(); ++pass) {
            // Long enough for the reachability check, and for any hold after a failed call to end.
            m_clock.advance(pass == 0 ? 31s : 6min);
            settle();
            for (const QString &workorder : workorders) {
                openModule(workorder, "imgPunchList");
                openModule(workorder, "imgProgress");
            }
            openExpenses();
            if (nothingWaits())
                return;
        }
        // Also reached when a check failed inside the loop, but then main() reports 2, as a failed
        // check goes before the outcome.
        outcome = 3;
    }

    // Gathers the queues that belong to the user and those that belong to each work order, and
    // wants every one to read as empty. A new kind of record must be added here, or drain() could
    // end while its queue still holds something.
    bool nothingWaits()
    {
        const Scope user = scope();
        QList<StorePath> queues{files::contactEventsSync.in(user), files::unconfirmedCommits.in(user),
                                files::favoritesSync.in(user), kinds::expenses.queue.in(user),
                                kinds::expenses.pictureQueue.in(user)};
        for (const QString &workorder : workorders) {
            for (const RecordKind *kind :
                 {&kinds::punchItems, &kinds::photos, &kinds::weather, &kinds::census, &kinds::observations}) {
                queues.append(kind->queue.in(user.forWorkorder(workorder)));
                // Not every kind has a queue for pictures, so it is tested before a path is made
                // from it.
                if (kind->pictureQueue)
                    queues.append(kind->pictureQueue.in(user.forWorkorder(workorder)));
            }
        }
        return std::ranges::none_of(queues, [this](const StorePath &queue) {
            return !m_application->context().store.readXMLFileToACollection(queue).isEmpty();
        });
    }

    // Saving

    // Notes the attempt, taps, and notes what the screen answered: a form that is left has saved.
    void save(LedgerLine line, const QString &button, const std::function<QString()> &picture = nullptr)
    {
        note(line);
        const QString form = screen();
        takeToasts();
        tap(button);
        // Any other screen counts as having left the form. If no screen was shown before the tap,
        // nothing can be concluded and the attempt counts as refused.
        const bool saved = screen() != form && !form.isEmpty();
        // Asked only now, because the record with its picture's name is in the store only after
        // the save.
        if (saved && picture)
            line.values.insert("picture", picture());
        confirm(line, saved);
    }

    // Writes nothing once a check has failed: the taps after it may not have done what the line
    // would say.
    void note(const LedgerLine &line)
    {
        if (!QTest::currentTestFailed())
            ledger::append(m_plan.ledger, line);
    }

    // Takes its own copy of the line, because it changes the verb and may add the answer. Two
    // toasts A and B on screen X become "A / B on X". That has to be put together before
    // leaveForm(), which moves away from the screen.
    void confirm(LedgerLine line, bool saved)
    {
        if (QTest::currentTestFailed())
            return;
        line.verb = saved ? "saved" : "refused";
        if (!saved)
            line.values.insert("answer", QString("%1 on %2").arg(m_toasts.join(" / "), screen()));
        ledger::append(m_plan.ledger, line);
        if (!saved)
            leaveForm();
    }

    // The file name that the application gave the picture of the record that it has just saved.
    std::function<QString()> pictureOf(const RecordKind &kind, const QString &textField, const QString &pictureField,
                                       const QString &marker)
    {
        return [this, &kind, textField, pictureField, marker] {
            for (const Row &row : rows(kind.data)) {
                // Cuts "soak-3-12 v1" down to "soak-3-12", so that a description with a version
                // matches as well as a bare marker.
                if (row[textField].section(' ', 0, 0) == marker)
                    return row[pictureField];
            }
            return QString();
        };
    }

    // Moving about

    bool openModule(const QString &workorder, const QString &module)
    {
        if (screen() != "Favorites")
            choose("menufavorites");
        answerQuestion();
        if (!sees(workorder))
            return false;
        tap(workorder);
        answerQuestion();
        if (!sees(module))
            return false;
        tap(module);
        answerQuestion();
        return !QTest::currentTestFailed();
    }

    bool openExpenses()
    {
        choose("menuExpenses");
        answerQuestion();
        return screen() == "Expenses";
    }

    // The hub asks whether to send the pictures that wait, over whatever screen is shown.
    void answerQuestion()
    {
        // A drain always says yes, since the pictures have to leave the queues. Otherwise it is an
        // even chance, and a number is drawn only when the question is really shown.
        if (hubState() == "pendingimagesAll")
            tap(m_plan.drain || pick(2) == 0 ? "yes" : "no");
    }

    // Tries the menu twice at most and reports nothing when the item stays hidden. Callers find
    // out from the screen they land on.
    void choose(const QString &menuItem)
    {
        press(Qt::Key_F10);
        if (!sees(menuItem)) {
            // A panel or question may stand in the way of the menu.
            press(Qt::Key_Escape);
            press(Qt::Key_F10);
        }
        if (sees(menuItem))
            tap(menuItem);
    }

    // A form whose save failed keeps what was typed; the user gives up on it.
    void leaveForm()
    {
        press(Qt::Key_Escape);
        if (sees("yes"))
            tap("yes");
    }

    // For lines whose field has the same name with "txt" in front: "Description" is typed into
    // "txtDescription". Other lines name their field in the overload below.
    void writeLine(const QString &line, const QString &text) { writeLine(line, "txt" + line, text); }

    void writeLine(const QString &line, const QString &field, const QString &text)
    {
        tap(line);
        type(field, text);
        tap("btncontinue");
    }

    void typeInto(const QString &field, const QString &text)
    {
        tap(field);
        type(field, text);
    }

    // The picture is put in place before the button is tapped. The gallery button is tapped only
    // if the form asks for a source first.
    void attach(const QString &button)
    {
        m_hardware.media.picture = samplePicture({800 + pick(400), 600}, 1 + pick(8));
        tap(button);
        if (sees("btnGallery"))
            tap("btnGallery");
    }

    // What the device holds

    Scope scope() { return Scope::of(m_application->context().session); }
    // Reads through the application's own store, in the scope of the session, so it gives what the
    // application itself would read there.
    Rows rows(const DataFile &file)
    {
        return m_application->context().store.readXMLFileToACollection(file.in(scope()));
    }

    // The index wraps round: with three rows, index 3 gives the first one again. An empty file
    // gives an empty text, which callers must test for.
    QString firstValue(const DataFile &file, const QString &field, int index = 0)
    {
        const Rows found = rows(file);
        return found.isEmpty() ? QString() : found[index % found.size()][field];
    }

    // Picks one record of a kind, as it was last confirmed. Later lines replace earlier ones with
    // the same marker, and attempts and refusals are skipped: after "saved" v1, "try" v2 and
    // "refused" v2 the answer is v1.
    std::optional<LedgerLine> anySaved(const QString &kind)
    {
        QHash<QString, LedgerLine> latest;
        for (const LedgerLine &line : ledger::read(m_plan.ledger)) {
            if (line.kind == kind && line.verb == "saved")
                latest.insert(line.marker, line);
        }
        if (latest.isEmpty())
            return std::nullopt;
        // The order of keys in a QHash can differ from one process to the next. Sorting makes the
        // same draw choose the same record when a seed is run again.
        QStringList markers = latest.keys();
        markers.sort();
        const LedgerLine chosen = latest[markers[pick(int(markers.size()))]];
        return chosen;
    }

    // Takes what follows the last " v": "soak-3-12 v2" gives 2. A text that ends in no number
    // gives 0.
    static int version(const QString &description) { return description.section(" v", -1).toInt(); }

    // Gives 0 up to choices - 1, so choices must be at least 1. Every call moves the one generator
    // on, so a draw added or removed anywhere changes all later choices of the same seed.
    int pick(int choices) { return int(std::uniform_int_distribution<int>(0, choices - 1)(m_random)); }

    // The application

    void start()
    {
        m_application = std::make_unique<TarnwellSoftware>(m_hardware.platform, m_plan.addresses);
        if (!window())
            qFatal("The window could not be made");
        QQmlComponent script(&m_application->engine());
        // Switches the animations off from inside the application's own engine, because a QML
        // singleton belongs to one engine. The handler runs while the object is created, so it can
        // be deleted at once.
        script.setData(
            "import QtQml; import Tarnwell.Theme; QtObject { Component.onCompleted: Theme.animated = false }", {});
        delete script.create();
        connect(m_application->toasts(), &Toasts::shown, this, [this](const QString &text) { m_toasts.append(text); });
        window()->requestActivate();
        // Waits up to 30 seconds of real time, not of the test clock, for the window to be active
        // and a first view to be shown.
        QVERIFY(QTest::qWaitFor([this] { return window()->isActive() && m_application->navigator()->activeView(); },
                                30000));
        settle();
    }

    // If the hub is up right after the start, the device is still signed in and nothing is typed.
    // After a fresh sign-in the keyring is written at once, so that a kill in a later step does
    // not cost the next life its secrets.
    bool signedIn()
    {
        if (!hub()) {
            type("txtUsername", "dana");
            type("txtPassword", "demo");
            type("txtCompany", "ridgeline");
            tap("btnLogin");
            saveKeyring();
        }
        if (hub())
            return true;
        outcome = 4;
        return false;
    }

    void loadKeyring()
    {
        QFile file(m_plan.keyring);
        // Without a file, as in a first life, the device starts with no secrets.
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : file.readAll().split('\n')) {
            // Each line is a key, a tab and a value. The first tab divides them, so a value may
            // hold further tabs but no line break. The empty piece after the last line break has
            // no tab and is skipped.
            if (const qsizetype tab = line.indexOf('\t'); tab > 0)
                m_hardware.secrets.secrets.insert(QString::fromUtf8(line.first(tab)),
                                                  QString::fromUtf8(line.mid(tab + 1)));
        }
    }

    void saveKeyring()
    {
        QByteArray text;
        for (auto secret = m_hardware.secrets.secrets.begin(); secret != m_hardware.secrets.secrets.end(); ++secret)
            text += secret.key().toUtf8() + '\t' + secret.value().toUtf8() + '\n';
        QFile file(m_plan.keyring);
        // Opening for writing empties the file first, so it ends up with exactly the secrets held
        // now.
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    // Null while another view is active, such as the sign-in, so callers test it before use.
    MainContainer *hub() { return qobject_cast<MainContainer *>(m_application->navigator()->activeView()); }

    QString screen()
    {
        // With the hub up, the screens change in the navigator inside it, and the outer one would
        // not show the move from a form to its list that save() relies on.
        ViewNavigator &navigator = hub() ? *hub()->viewSimple() : *m_application->navigator();
        const std::optional<Screen> shown = navigator.activeScreen();
        return shown ? screens::nameOf(*shown) : QString();
    }

    QString hubState() { return hub() ? hub()->state() : QString(); }
    // Hands over the toasts and leaves the list empty. Called for that effect alone before a save,
    // so that the answer holds only what came after.
    QStringList takeToasts() { return std::exchange(m_toasts, {}); }

    Plan m_plan;
    // The order of these members matters: the platform is built on the clock, and the application
    // on the platform. As members are destroyed in reverse, the application goes before both.
    TestClock m_clock;
    TestPlatform m_hardware;
    std::mt19937_64 m_random;
    std::unique_ptr<TarnwellSoftware> m_application;
    QStringList m_toasts;
};

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationVersion("1.0.0");
    Life life(parse(QCoreApplication::arguments()));
    // The test library gets an argument list of its own, since it would not know the options of
    // the soak.
    const int failed = QTest::qExec(&life, {QCoreApplication::applicationFilePath(), "-silent"});
    // A failed check gives 2 whatever the outcome says. Only without one do 0, 3 and 4 get
    // through.
    return failed ? 2 : life.outcome;
}

#include "SoakDevice.moc"
