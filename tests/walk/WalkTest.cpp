#include "Walk.h"

using Route = void (*)(Walk &);
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(DeviceFacts)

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
const char *const wholeShapes[] = {"phone", "tablet", "phone-turned", "tablet-turned"};

QByteArray onlyArea()
{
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

        Walk walk(facts, deviceName, qEnvironmentVariable("TARNWELL_SHOTS"));
        route(walk);
        walk.end();
        m_reached[deviceName] += walk.reached();
        m_walked.insert(QTest::currentDataTag());
    }

    // Runs after the walks, and reads what they saw.
    void everyScreenIsReached()
    {
        if (!onlyArea().isEmpty() || std::ssize(m_walked) < std::ssize(areas) * std::ssize(devices))
            QSKIP("Only some of the walks have run");

        QStringList missing;
        for (const char *shape : wholeShapes) {
            QStringList unreached;
            for (const QString &screen : everyScreenName()) {
                if (!m_reached[shape].contains(screen))
                    unreached.append(screen);
            }
            if (!unreached.isEmpty())
                missing.append(QString("%1: %2").arg(shape, unreached.join(", ")));
        }
        QVERIFY2(missing.isEmpty(), qPrintable("No walk reaches these screens. " + missing.join("; ")));
    }

private:
    QHash<QString, QSet<QString>> m_reached; // by device
    QSet<QString> m_walked;                  // the rows that ran
};

QTEST_MAIN(WalkTest)
#include "WalkTest.moc"
