// The soak: the real application, run again and again on one data folder as a child process, against the demo back
// office in this process, while the network comes and goes, replies are late, faulty or lost, the disk fills, and the
// child is killed with SIGKILL, at random moments or in the middle of a change. At the end everything drains, and the
// ledger of what the application confirmed is held against what the back office has.

#include "Ledger.h"
#include "backoffice/BackOffice.h"
#include "platform/Clock.h"
#include "platform/Disk.h"
#include "store/LocalXMLOperations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>

using namespace std::chrono_literals;
using demo::Mishap;

namespace {

constexpr auto day = "03/10/2027";
const QDateTime soakStart{QDate(2027, 3, 10), QTime(9, 30)}; // When the device's clock starts, in every life.
const QStringList workorders{"2400117", "2400152", "2300981"};
const Scope dana{"ridgeline", "101", {}};

void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", qUtf8Printable(text));
    std::fflush(stdout);
}

// Where a kind of record keeps its marker at the back office, and its picture.
struct Kind
{
    QString name;
    demo::Table demo::Company::*table;
    QString markerField;
    QString pictureField;
    QString pictureFolder;
};

const QList<Kind> markedKinds{
    {"punch", &demo::Company::punchItems, "PunchDescription", "PunchBeforeImage", "PunchList"},
    {"expense", &demo::Company::expenses, "ExpenseDescription", "ExpenseAttachment", "ExpReimb"},
    {"census", &demo::Company::census, "WorkersActivity", {}, {}},
    {"photo", &demo::Company::photos, "FileDescription", "FileName", "ProgressRep"},
};

QString markerOf(const QString &text)
{
    return text.startsWith("soak-") ? text.section(' ', 0, 0) : QString();
}

// Calls that make a record, and whose marker is in their arguments.
bool isAdd(const demo::Call &call)
{
    if (call.operation == "savePunchList_v3" || call.operation == "saveProgressImg")
        return true;
    if (call.operation == "saveExpenses_v2" || call.operation == "saveCensus") {
        const QString id = call.arguments.value(call.arguments.size() - 2);
        return id.isEmpty() || isLocalId(id);
    }
    return false;
}

QString nameOf(Mishap mishap)
{
    static const char *const names[] = {"Hold",       "SoapFault", "ReplyZero", "Http500",
                                        "DropBefore", "DropAfter", "Http403"};
    return names[int(mishap)];
}

bool wasTaken(const demo::Call &call)
{
    return !call.mishap || call.mishap == Mishap::DropAfter || call.mishap == Mishap::Hold;
}

QString markerIn(const demo::Call &call)
{
    for (const QString &argument : call.arguments) {
        if (const QString marker = markerOf(argument); !marker.isEmpty())
            return marker;
    }
    return {};
}

// A copy of the data folder, opened with the application's own store, so that a change that a kill interrupted is
// finished as the next start would finish it, and the folder itself stays as the kill left it.
class Snapshot
{
public:
    explicit Snapshot(const QString &dataFolder)
    {
        std::filesystem::copy(dataFolder.toStdString(), m_copy.filePath("data").toStdString(),
                              std::filesystem::copy_options::recursive);
        m_store = std::make_unique<LocalXMLOperations>(m_copy.filePath("data"), m_disk, m_clock);
        QObject::connect(m_store.get(), &LocalXMLOperations::problem,
                         [this](const QString &text) { problems.append(text); });
    }

    Rows rows(const StorePath &file) { return m_store->readXMLFileToACollection(file); }
    QString path() const { return m_copy.filePath("data"); }
    QStringList problems;

private:
    QTemporaryDir m_copy;
    LocalDisk m_disk;
    SystemClock m_clock;
    std::unique_ptr<LocalXMLOperations> m_store;
};

struct Tally
{
    int rounds = 0;
    int kills = 0;
    int lost = 0;
    int explainedDuplicates = 0;
    int unexplainedDuplicates = 0;
    int stuck = 0;
    int stumbles = 0;
};

class Soak
{
public:
    Soak(quint64 seed, QString folder)
        : m_office([] { return soakStart; })
        , m_random(seed)
        , m_seed(seed)
        , m_folder(std::move(folder))
        , m_device(QCoreApplication::applicationDirPath() + "/tarnwell-soak-device")
    {
        if (!m_office.listen())
            qFatal("The back office cannot listen: %s", qPrintable(m_office.errorString()));
        QDir().mkpath(m_folder + "/logs");
        QDir().mkpath(m_folder + "/tmp");
        // Qt takes a runtime folder only when its owner alone may enter it.
        QDir().mkpath(m_folder + "/runtime");
        QFile::setPermissions(m_folder + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    Tally run(int rounds)
    {
        for (int round = 1; round <= rounds; ++round)
            live(round);
        drain();
        judge();
        return m_tally;
    }

private:
    void live(int round)
    {
        m_office.behave();
        m_office.setOffline(round > 1 && chance(25));
        QStringList arguments{"--seed",  QString::number(m_seed),      "--round", QString::number(round),
                              "--steps", QString::number(4 + pick(16))};
        QObject life;
        QStringList plan; // For the log.

        // The first life signs in, which needs the back office.
        if (round > 1) {
            if (chance(35)) {
                arguments << "--kill-at" << QString::number(1 + pick(200));
                plan << "kill at disk operation " + arguments.last();
            }
            if (chance(15)) {
                const int from = pick(4);
                arguments << "--full" << QString("%1,%2").arg(from).arg(from + 1 + pick(3));
                plan << "disk full in steps " + arguments.last();
            }
            for (int toggles = pick(3); toggles > 0; --toggles) {
                const bool offline = chance(50);
                const int after = pick(3000);
                QTimer::singleShot(std::chrono::milliseconds(after), &life,
                                   [this, offline] { m_office.setOffline(offline); });
                plan << QString("%1 after %2 ms").arg(offline ? "offline" : "online").arg(after);
            }
            // A late reply to every request makes a life slow, as each screen waits for several.
            if (chance(30)) {
                const QString operation = chance(50) ? QString() : pickOperation();
                const int delay = operation.isEmpty() ? 20 + pick(300) : 50 + pick(2000);
                m_office.setDelay(operation, std::chrono::milliseconds(delay));
                plan << QString("%1 late by %2 ms").arg(operation.isEmpty() ? "every reply" : operation).arg(delay);
            }
            for (int mishaps = pick(4); mishaps > 0; --mishaps) {
                const QString operation = pickOperation();
                const Mishap mishap = pickMishap(operation);
                const int times = 1 + pick(2);
                m_office.misbehave(operation, mishap, times);
                plan << QString("%1 %2 x%3").arg(operation, nameOf(mishap)).arg(times);
            }
        }

        QProcess child;
        const std::optional<int> killAfter = round > 1 && chance(70) ? std::optional(150 + pick(3000)) : std::nullopt;
        bool killedByTimer = false;
        if (killAfter) {
            QTimer::singleShot(std::chrono::milliseconds(*killAfter), &life, [&] {
                killedByTimer = true;
                child.kill();
            });
        }
        QElapsedTimer lifetime;
        lifetime.start();
        const int status = runChild(child, arguments, round);
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        m_tally.rounds = round;
        m_tally.kills += killed ? 1 : 0;
        if (!killed && status != 0)
            ++m_tally.stumbles;
        say(QString("round %1: %2 after %3 ms")
                .arg(round)
                .arg(killed ? (killedByTimer ? "killed by the clock" : "killed at a disk operation")
                            : QString("ended with %1").arg(status))
                .arg(lifetime.elapsed())
            + (plan.isEmpty() ? QString() : "; " + plan.join(", ")));
        m_office.setOffline(false);
        waitForOffice();
        explainResends();
    }

    void drain()
    {
        m_office.behave();
        m_office.setOffline(false);
        QProcess child;
        const int status = runChild(child, {"--seed", QString::number(m_seed), "--round", "0", "--drain"}, 0);
        say(QString("drain: ended with %1").arg(status));
        waitForOffice();
    }

    int runChild(QProcess &child, QStringList arguments, int round)
    {
        arguments << "--server" << m_office.address().toString() << "--attachments" << m_office.attachmentDomain()
                  << "--accounting" << m_office.accountingAddress().toString() << "--data" << m_folder + "/data"
                  << "--ledger" << m_folder + "/ledger.txt"
                  << "--keyring" << m_folder + "/keyring";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QT_MEDIA_BACKEND", "ffmpeg");
        environment.insert("LC_ALL", "C.UTF-8");
        // A killed life cannot remove its temporary and runtime folders; in the soak's own folder they go with it.
        environment.insert("TMPDIR", m_folder + "/tmp");
        environment.insert("XDG_RUNTIME_DIR", m_folder + "/runtime");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardOutputFile(QString("%1/logs/round-%2.txt").arg(m_folder).arg(round));

        QEventLoop loop;
        QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&child, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                qFatal("%s cannot be started", qPrintable(m_device));
        });
        // A life that does not end by itself is ended.
        QTimer::singleShot(5min, &child, [&child, round] {
            say(QString("round %1 has not ended in five minutes").arg(round));
            child.kill();
        });
        child.start(m_device, arguments);
        loop.exec();
        return child.exitCode();
    }

    // Lets the back office finish what it had begun: a late call may still be taken after its caller has gone.
    void waitForOffice()
    {
        QElapsedTimer patience;
        patience.start();
        while (!m_office.isIdle() && patience.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // A device that was killed after the back office had taken a new record, and before it could note the reply,
    // still holds the record under its local id, and will send it again: the protocol's own gap.
    void explainResends()
    {
        Snapshot device(m_folder + "/data");
        const std::pair<const Kind *, const RecordKind *> kinds[] = {
            {&markedKinds[0], &kinds::punchItems},
            {&markedKinds[1], &kinds::expenses},
            {&markedKinds[2], &kinds::census},
            {&markedKinds[3], &kinds::photos},
        };
        for (const auto &[kind, records] : kinds) {
            for (const QString &workorder : records->queue.owner == Owner::User ? QStringList{QString()} : workorders) {
                const Scope scope = dana.forWorkorder(workorder);
                const Rows data = device.rows(records->data.in(scope));
                for (const Row &entry : device.rows(records->queue.in(scope))) {
                    if (entry["EventType"] != "added" || !isLocalId(entry[records->entryId]))
                        continue;
                    const Row record = findRow(data, records->rowKey(entry));
                    const QString marker = markerOf(record[kind->markerField]);
                    if (!marker.isEmpty() && !atOffice(*kind, marker).isEmpty())
                        explainLatestAdd(marker);
                }
            }
        }
    }

    void explainLatestAdd(const QString &marker)
    {
        const QList<demo::Call> calls = m_office.calls();
        for (qsizetype index = calls.size() - 1; index >= 0; --index) {
            if (isAdd(calls[index]) && wasTaken(calls[index]) && markerIn(calls[index]) == marker) {
                m_explanations[marker].insert(index);
                return;
            }
        }
    }

    demo::Table atOffice(const Kind &kind, const QString &marker)
    {
        demo::Table found;
        for (const demo::Record &row : m_office.company().*kind.table) {
            if (markerOf(row[kind.markerField]) == marker)
                found.append(row);
        }
        return found;
    }

    void judge()
    {
        const QList<demo::Call> calls = m_office.calls();
        for (qsizetype index = 0; index < calls.size(); ++index) {
            if (isAdd(calls[index]) && calls[index].replyLost)
                m_explanations[markerIn(calls[index])].insert(index);
        }

        QMap<std::pair<QString, QString>, QList<LedgerLine>> histories;
        int contactsQueued = 0;
        for (const LedgerLine &line : ledger::read(m_folder + "/ledger.txt")) {
            if (line.kind == "contact")
                ++contactsQueued;
            else
                histories[{line.kind, line.marker}].append(line);
        }
        for (const QList<LedgerLine> &history : std::as_const(histories))
            judge(history);

        const qsizetype contactsArrived =
            demo::where(m_office.company().contactEvents, {{"WoID", "2400117"}, {"EventType", "call office"}}).size();
        if (contactsArrived < contactsQueued) {
            say(QString("lost: %1 queued contact events arrived as %2").arg(contactsQueued).arg(contactsArrived));
            m_tally.lost += int(contactsQueued - contactsArrived);
        }
        findStuck();
    }

    // A record is lost when no copy of it at the back office has its last confirmed values, or those of an attempt
    // after it whose end nobody saw.
    void judge(const QList<LedgerLine> &history)
    {
        const qsizetype lastSaved = [&] {
            for (qsizetype index = history.size() - 1; index >= 0; --index) {
                if (history[index].verb == "saved")
                    return index;
            }
            return qsizetype(-1);
        }();
        if (lastSaved < 0)
            return;
        QList<QMap<QString, QString>> acceptable{history[lastSaved].values};
        for (qsizetype index = lastSaved + 1; index < history.size(); ++index) {
            const bool refused = index + 1 < history.size() && history[index + 1].verb == "refused";
            if (history[index].verb == "try" && !refused)
                acceptable.append(history[index].values);
        }

        const LedgerLine &line = history[lastSaved];
        const demo::Table copies = copiesAtOffice(line);
        const auto hasValues = [&](const demo::Record &row, const QMap<QString, QString> &values) {
            return std::ranges::all_of(values.keys(), [&](const QString &field) {
                return field == "picture" || sameValue(row.value(field), values[field]);
            });
        };
        const bool found = std::ranges::any_of(copies, [&](const demo::Record &row) {
            return std::ranges::any_of(acceptable, [&](const auto &values) { return hasValues(row, values); });
        });
        if (!found) {
            ++m_tally.lost;
            say(QString("lost: %1 %2, wanted %3, found %4")
                    .arg(line.kind, line.marker, describe(acceptable), describe(copies)));
        }

        const bool hadPicture = std::ranges::any_of(
            history, [](const LedgerLine &entry) { return entry.verb == "saved" && entry.values.contains("picture"); });
        const Kind *kind = kindNamed(line.kind);
        // A picture that arrived cut short or garbled is as lost as one that did not arrive. The device sends JPEG,
        // whose reader would fill a picture cut short with grey rather than refuse it.
        const auto wholePictureOf = [&](const demo::Record &row) {
            const QByteArray bytes =
                m_office.company().attachments.value(kind->pictureFolder + '/' + row[kind->pictureField]);
            return bytes.startsWith("\xFF\xD8") && bytes.endsWith("\xFF\xD9") && !QImage::fromData(bytes).isNull();
        };
        if (hadPicture && kind && !std::ranges::any_of(copies, wholePictureOf)) {
            ++m_tally.lost;
            say(QString("lost: the picture of %1 %2, or it cannot be read").arg(line.kind, line.marker));
        }

        const int extra = int(copies.size()) - 1;
        if (extra > 0) {
            const int explained = kind ? std::min(extra, int(m_explanations.value(line.marker).size())) : 0;
            m_tally.explainedDuplicates += explained;
            m_tally.unexplainedDuplicates += extra - explained;
            say(QString("%1 copies of %2 %3, %4 explained")
                    .arg(copies.size())
                    .arg(line.kind, line.marker)
                    .arg(explained));
        }
    }

    demo::Table copiesAtOffice(const LedgerLine &line)
    {
        if (const Kind *kind = kindNamed(line.kind))
            return atOffice(*kind, line.marker);
        const demo::Company &company = m_office.company();
        const demo::Record key{{"WorkorderID", line.workorder}, {"UserID", dana.userId}};
        if (line.kind == "weather")
            return demo::where(company.weather, demo::with(key, {{"DateIssued", day}}));
        demo::Table texts;
        for (const demo::Record &row : demo::where(company.observations, key)) {
            if (row["ContentDesc"].startsWith("Work performed, soak-"))
                texts.append(row);
        }
        return texts;
    }

    // Every queue empty, and no file set aside or unreadable.
    void findStuck()
    {
        Snapshot device(m_folder + "/data");
        // Listed before any is read: reading a damaged file sets it aside beside itself.
        QStringList found;
        for (QDirIterator files(device.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            found.append(QDir(device.path()).relativeFilePath(files.next()));
        found.sort();
        for (const QString &relative : std::as_const(found)) {
            const QString name = relative.section(u'/', -1);
            const auto stuck = [&](int count, const QString &what) {
                m_tally.stuck += count;
                say(QString("stuck: %1: %2").arg(relative, what));
            };
            const StorePath file = storePathOf(relative);
            const bool isQueue = name.endsWith("Pending.xml") || name == files::contactEventsSync.name
                                 || name == files::unconfirmedCommits.name || name == files::favoritesSync.name;
            const qsizetype problemsBefore = device.problems.size();
            if (name.contains(".damaged-") || name == "intent.json") {
                stuck(1, "left over from a change or a damaged file");
            } else if (!file.isValid()) {
                // The store could not name it, so nothing below could read it.
                stuck(1, "a name that the store does not take");
            } else if (isQueue) {
                if (const qsizetype entries = device.rows(file).size(); entries > 0)
                    stuck(int(entries), QString("%1 entries").arg(entries));
            } else if (name.endsWith(".xml")) {
                device.rows(file);
            }
            for (qsizetype index = problemsBefore; index < device.problems.size(); ++index)
                stuck(1, device.problems[index]);
        }
    }

    // A store path grows one segment at a time.
    static StorePath storePathOf(const QString &relative)
    {
        const QStringList segments = relative.split(u'/');
        StorePath path(segments.first());
        for (const QString &segment : segments.sliced(1))
            path = path / segment;
        return path;
    }

    static bool sameValue(const QString &held, const QString &confirmed)
    {
        bool numbers = false;
        const double heldNumber = held.toDouble(&numbers);
        bool both = false;
        const double confirmedNumber = confirmed.toDouble(&both);
        return numbers && both ? qFuzzyCompare(heldNumber + 1, confirmedNumber + 1) : held == confirmed;
    }

    template <typename Rows>
    static QString describe(const Rows &rows)
    {
        QStringList texts;
        for (const auto &row : rows) {
            QStringList fields;
            for (auto field = row.begin(); field != row.end(); ++field)
                fields.append(field.key() + '=' + field.value());
            texts.append('{' + fields.join(", ") + '}');
        }
        return texts.isEmpty() ? "nothing" : texts.join(' ');
    }

    static const Kind *kindNamed(const QString &name)
    {
        const auto found = std::ranges::find(markedKinds, name, &Kind::name);
        return found == markedKinds.end() ? nullptr : &*found;
    }

    QString pickOperation()
    {
        static const QStringList operations{
            "savePunchList_v3",      "updatePunchList_v3", "saveExpenses_v2", "saveWeather_v2",         "saveCensus",
            "updateObservations_v2", "saveProgressImg",    "upload",          "InsertMobileEventsList", "site"};
        return operations[pick(int(operations.size()))];
    }

    // A "0" from an operation whose reply the protocol does not examine, or a page with status 200 from the upload
    // script, counts as taken: the device cannot know better, so that would be the back office losing it.
    Mishap pickMishap(const QString &operation)
    {
        static const QStringList unexamined{"updatePunchList_v3", "updateProgresImg", "upload", "site"};
        static const Mishap mishaps[] = {Mishap::SoapFault, Mishap::Http500, Mishap::DropBefore, Mishap::DropAfter,
                                         Mishap::ReplyZero};
        return mishaps[pick(int(std::size(mishaps)) - (unexamined.contains(operation) ? 1 : 0))];
    }

    int pick(int choices) { return std::uniform_int_distribution<int>(0, choices - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }

    demo::BackOffice m_office;
    std::mt19937_64 m_random;
    quint64 m_seed;
    QString m_folder;
    QString m_device;
    Tally m_tally;
    QHash<QString, std::set<qsizetype>> m_explanations; // By marker: the taken adds whose reply never arrived.
};

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const quint64 seed = arguments.value(1, "1").toULongLong();
    const int rounds = arguments.value(2, "20").toInt();

    QTemporaryDir scratch;
    const QString folder = arguments.size() > 3 ? arguments[3] : scratch.path();
    say(QString("soak: seed %1, %2 rounds, in %3").arg(seed).arg(rounds).arg(folder));

    const Tally tally = Soak(seed, folder).run(rounds);
    const bool whole = tally.lost == 0 && tally.unexplainedDuplicates == 0 && tally.stuck == 0;
    if (!whole && arguments.size() <= 3)
        scratch.setAutoRemove(false);
    say(QString("lives that stumbled: %1; explained duplicates: %2")
            .arg(tally.stumbles)
            .arg(tally.explainedDuplicates));
    say(QString("rounds %1 kills %2 lost %3 unexplained-duplicates %4 stuck %5")
            .arg(tally.rounds)
            .arg(tally.kills)
            .arg(tally.lost)
            .arg(tally.unexplainedDuplicates)
            .arg(tally.stuck));
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
