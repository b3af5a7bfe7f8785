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

        const std::pair<const char *, DeviceFacts> devices[] = {
            {"phone", DeviceFacts::androidPhone()},
            {"tablet", DeviceFacts::androidTablet()},
            {"phone-narrow", sized(DeviceFacts::androidPhone(), {427, 760})},
            {"phone-turned", sized(DeviceFacts::androidPhone(), {800, 480})},
            {"tablet-turned", sized(DeviceFacts::androidTablet(), {1024, 768})},
        };
        const QByteArray only = qgetenv("TARNWELL_AREA");
        QByteArrayList names;
        for (const auto &[area, route] : areas)
            names.append(area);
        if (!only.isEmpty() && !names.contains(only))
            qFatal("There is no area \"%s\"; the areas are %s.", only.constData(), names.join(", ").constData());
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
    }
};

QTEST_MAIN(WalkTest)
#include "WalkTest.moc"
