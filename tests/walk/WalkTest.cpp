/*
 * Runs the routes of all areas on several device shapes, first with ordinary replies and then with
 * hostile ones, and checks afterwards that the walks together reached each value of the Screen
 * enum. Each row builds its own Walk, while the test object gathers the reached screens and the
 * names of the rows that ran. The two summary tests read those members, so they must stay declared
 * after the walks that fill them, as Qt Test runs slots in the order of declaration. A last test
 * opens a work order whose number is a path.
 */
#include "Walk.h"
#include "Hostile.h"

#include <algorithm>

using Route = void (*)(Walk &);
// Qt Test carries column values in a QVariant, which needs these types to be known to the
// meta-type system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(DeviceFacts)
Q_DECLARE_METATYPE(hostile::Ids)

namespace {

// clang-format off
const std::pair<const char *, Route> areas[] = {
    {"signin", walkSignIn},
    {"hub", walkHub},
    {"workorders", walkWorkorders},
    {"punchlist", walkPunchList},
    {"report", walkReport},
    {"otherdays", walkOtherDays},
    {"expenses", walkExpenses},
    {"info", walkInfo},
};
// clang-format on

DeviceFacts sized(DeviceFacts facts, QSize size)
{
    // The facts came in by value, so only this copy changes: phone-narrow keeps everything of the
    // phone but its resolution, which becomes 427 by 760.
    facts.resolution = size;
    return facts;
}

const std::pair<const char *, DeviceFacts> devices[] = {
    {"phone", DeviceFacts::androidPhone()},
    {"tablet", DeviceFacts::androidTablet()},
    {"phone-narrow", sized(DeviceFacts::androidPhone(), {427, 760})},
    {"phone-turned", sized(DeviceFacts::androidPhone(), {800, 480})},
    {"tablet-turned", sized(DeviceFacts::androidTablet(), {1024, 768})},
};

// The shapes on which every screen must be reached; the narrow phone only shows that nothing breaks at that width.
const QStringList wholeShapes{"phone", "tablet", "phone-turned", "tablet-turned"};

DeviceFacts factsOf(const char *shape)
{
    // The names are C strings, so they are compared by content; == would compare addresses. A
    // shape that is not in the table trips the assertion, which only debug builds check.
    const auto *device =
        std::ranges::find_if(devices, [&](const auto &entry) { return qstrcmp(entry.first, shape) == 0; });
    Q_ASSERT(device != std::end(devices));
    return device->second;
}

QByteArray onlyArea()
{
    // Unset or empty means all areas. A name that fits none ends the run at once: with "reports"
    // for "report" no row would be made, and the run could pass without having walked anything.
    const QByteArray only = qgetenv("TARNWELL_AREA");
    QByteArrayList names;
    for (const auto &[area, route] : areas)
        names.append(area);
    if (!only.isEmpty() && !names.contains(only))
        qFatal("There is no area \"%s\"; the areas are %s.", only.constData(), names.join(", ").constData());
    return only;
}

QStringList everyScreenName()
{
    // The names come from the enum itself, so a screen added there must be reached by some walk
    // without a change to this test.
    const QMetaEnum screens = QMetaEnum::fromType<Screen>();
    QStringList names;
    for (int index = 0; index < screens.keyCount(); ++index)
        names.append(screens.key(index));
    return names;
}

} // namespace

class WalkTest : public QObject
{
    Q_OBJECT

private slots:
    void everyScreen_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<DeviceFacts>("facts");

        const QByteArray only = onlyArea();
        for (const auto &[area, route] : areas) {
            for (const auto &[name, facts] : devices) {
                // Without a chosen area this gives 8 areas times 5 devices, 40 rows, with names
                // such as "hub phone-narrow".
                if (only.isEmpty() || only == area)
                    QTest::addRow("%s %s", area, name) << route << QString(name) << facts;
            }
        }
    }

    void everyScreen()
    {
        QFETCH(Route, route);
        QFETCH(QString, deviceName);
        QFETCH(DeviceFacts, facts);

        // Without the variable the folder is empty, and the walk checks the screens but keeps no
        // pictures.
        Walk walk(facts, deviceName, qEnvironmentVariable("TARNWELL_SHOTS"));
        route(walk);
        walk.end();
        m_reached[deviceName] += walk.reached();
        // A row counts as run even if its route failed, since a failure inside the route only
        // returns from the route.
        m_walked.insert(QTest::currentDataTag());
    }

    // Runs after the walks, and reads what they saw.
    void everyScreenIsReached()
    {
        // All 40 rows are needed here. Running a single row by name, or one area, leaves screens
        // unreached for no fault of the walks, so the verdict is skipped.
        if (!onlyArea().isEmpty() || std::ssize(m_walked) < std::ssize(areas) * std::ssize(devices))
            QSKIP("Only some of the walks have run");

        const QString missing = unreached(m_reached, wholeShapes);
        QVERIFY2(missing.isEmpty(), qPrintable("No walk reaches these screens. " + missing));
    }

    // The same walks, with hostile values in every field of every reply. Where ids are hostile too, the walks may lose
    // their way, but no screen may fail.
    void hostileReplies_data()
    {
        // The round is handed to the reply filter and differs between the five rows of an area.
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<hostile::Ids>("ids");
        QTest::addColumn<int>("round");

        const QByteArray only = onlyArea();
        for (const auto &entry : areas) {
            if (!only.isEmpty() && only != entry.first)
                continue;
            // Each shape sees other values than the others.
            const auto row = [&entry](const char *shape, hostile::Ids ids, int round) {
                const char *suffix = ids == hostile::Ids::Hostile ? ", hostile ids" : "";
                QTest::addRow("%s %s%s", entry.first, shape, suffix)
                    << entry.second << QString(shape) << factsOf(shape) << ids << round;
            };
            // Four of the five rows keep the ids, one for each of the whole shapes. The summary
            // below counts on this: 8 areas times 4 shapes are the 32 rows it waits for.
            row("phone", hostile::Ids::Kept, 0);
            row("tablet", hostile::Ids::Kept, 1);
            row("phone", hostile::Ids::Hostile, 2);
            row("phone-turned", hostile::Ids::Kept, 3);
            row("tablet-turned", hostile::Ids::Kept, 4);
        }
    }

    void hostileReplies()
    {
        QFETCH(Route, route);
        QFETCH(QString, deviceName);
        QFETCH(DeviceFacts, facts);
        QFETCH(hostile::Ids, ids);
        QFETCH(int, round);

        // The suffix only goes into the picture names, such as Login-phone-hostile.png, so that
        // they do not replace those of the ordinary walks. The reached screens stay filed under
        // the plain device name, by which they are looked up later.
        const QString variant = ids == hostile::Ids::Kept ? "-hostile" : "-hostileids";
        Walk walk(facts, deviceName + variant, qEnvironmentVariable("TARNWELL_SHOTS"));
        // The filter and the hooks must be set before the route starts its device, or the first
        // replies would come through unchanged.
        walk.office.setReplyFilter(hostile::filter(ids, round));
        walk.exploring = ids == hostile::Ids::Hostile;
        walk.inspecting = hostile::checkShown;
        walk.leaving = hostile::checkStored;
        route(walk);
        walk.end();
        // A walk with hostile ids may stray, so what it happens to reach proves nothing and is
        // left out.
        if (ids == hostile::Ids::Kept) {
            m_reachedByHostile[deviceName] += walk.reached();
            m_walkedByHostile.insert(QTest::currentDataTag());
        }
    }

    void hostileRepliesReachEveryScreen()
    {
        if (!onlyArea().isEmpty() || std::ssize(m_walkedByHostile) < std::ssize(areas) * std::ssize(wholeShapes))
            QSKIP("Only some of the walks have run");
        const QString missing = unreached(m_reachedByHostile, wholeShapes);
        QVERIFY2(missing.isEmpty(), qPrintable("No walk reaches these screens. " + missing));
    }

    // The store refuses a number that is a path: the work order does not open, and no folder is made of it.
    void aWorkorderNumberThatIsAPathOpensNothing_data()
    {
        QTest::addColumn<QString>("number");
        for (const QString &number : hostile::ids()) {
            // An empty number gives the test no text to tap, so it gets no row. The row names are
            // cut to 20 characters.
            if (!number.isEmpty())
                QTest::newRow(qPrintable(number.left(20))) << number;
        }
    }

    void aWorkorderNumberThatIsAPathOpensNothing()
    {
        QFETCH(QString, number);

        Office office;
        // Only 2400152 is exchanged, and only in the two id fields. The other work orders keep
        // their numbers, so the test can tell a refusal of this one from a general failure.
        office.setReplyFilter([number](const QString &, const QString &field, const QString &value) {
            return (field == "ID" || field == "WorkorderID") && value == "2400152" ? number : value;
        });
        Device device(office);
        device.tap(number);
        QCOMPARE(device.screen(), "Favorites");
        QCOMPARE(device.takeToasts(),
                 QStringList{"This work order cannot be opened, because its number is not valid."});
        // The refusal must not spoil what comes next: another work order still opens.
        device.openWorkorder();
        QCOMPARE(device.screen(), "MenuWorkorder");

        device.choose("menufavorites");
        // Such a favourite can still be removed, and only it goes: 2400117 stays in the list.
        device.tapNear(number, "imgFavorite");
        device.tap("yes");
        QVERIFY(!device.sees(number));
        QVERIFY(device.sees("2400117"));
        hostile::checkStored(device);
    }

private:
    // The screens of the table that were not reached on each of the shapes, by shape.
    static QString unreached(const QHash<QString, QSet<QString>> &reached, const QStringList &shapes)
    {
        // A shape without an entry yields an empty set, so all screens are listed for it. The
        // result reads like "phone: Login, PunchList; tablet: Login", and is empty when nothing is
        // missing.
        QStringList missing;
        for (const QString &shape : shapes) {
            QStringList screens;
            for (const QString &screen : everyScreenName()) {
                if (!reached[shape].contains(screen))
                    screens.append(screen);
            }
            if (!screens.isEmpty())
                missing.append(QString("%1: %2").arg(shape, screens.join(", ")));
        }
        return missing.join("; ");
    }

    // Qt Test uses one object for all rows, so these members keep growing from row to row.
    QHash<QString, QSet<QString>> m_reached; // by device
    QSet<QString> m_walked;                  // the rows that ran
    QHash<QString, QSet<QString>> m_reachedByHostile;
    QSet<QString> m_walkedByHostile;
};

// The walks need windows, so this main sets up a GUI application before the tests run.
QTEST_MAIN(WalkTest)
#include "WalkTest.moc"
