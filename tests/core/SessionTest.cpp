/*
 * Checks what a session keeps from one start to the next, how roles are compared and which
 * keyboard a device gets. Each Run plays one start of the program; the runs share just the keys
 * file and the secret store, so whatever a later Run knows must have been stored. The first test
 * is one story whose blocks depend on their order, as each builds on what the earlier ones left
 * behind.
 */
#include "session/Session.h"
#include "session/PersistedKeys.h"
#include "support/TestPlatform.h"

#include <QTest>

namespace {

struct Run
{
    Run(const QTemporaryDir &folder, SecretStore &secrets)
        : keys(folder.filePath("keys.ini"), secrets, session)
    {
    }

    // The keys are handed this session, so it must be declared, and thereby constructed, before
    // them.
    Session session{{}};
    PersistedKeys keys;
};

// Builds the rights in the form setRights takes them: one row for each granted name, with nothing
// for a right that is refused.
Rows granting(const QStringList &names)
{
    Rows rows;
    for (const QString &name : names)
        rows.append({{"FunctionName", name}});
    return rows;
}

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void aRememberedSessionComesBackWithEachRight()
    {
        const QTemporaryDir folder;
        TestSecrets secrets;
        {
            // The inner scope ends this Run before the next one starts, so nothing can pass
            // between them in memory.
            Run first(folder, secrets);
            QVERIFY(!first.keys.restoreSession());
            first.session.signIn({{"UserID", "101"}, {"LoginID", "9"}, {"RolesID", "3,7"}, {"WeatherUM", "°C"}},
                                 "ridgeline ");
            // Remembering the sign-in is not enough for a restore; restoreSession keeps returning
            // false until saveUser has run as well.
            first.keys.remember({"dana", "secret", "ridgeline "});
            first.keys.setRights(rights::ofWorkorder,
                                 granting({"EditProgressReport", "CommitPunchLists", "TabExpenses"}));
            first.keys.setRights(rights::ofExpenses, granting({"AddEditMyExpenses"}));
            first.keys.setReportContext({{"ProgressReportID", "0"}, {"ObsRolesID", "7,9"}, {"WoTeam", "1101"}});
            first.keys.setConnectionDataType("wifi");
            QCOMPARE(first.session.workorder.DailyProgressID, "");
        }
        // The hub has not yet stored the user.
        QVERIFY(!Run(folder, secrets).keys.restoreSession());
        {
            Run second(folder, secrets);
            second.session.signIn({{"UserID", "101"}, {"LoginID", "9"}, {"RolesID", "3,7"}, {"WeatherUM", "°C"}},
                                  "ridgeline ");
            second.keys.saveUser();
        }

        {
            // Without ShowServiceProviders the report rights and the report context stay behind.
            Run third(folder, secrets);
            QVERIFY(third.keys.restoreSession());
            const GlobalLoginUser &user = third.session.user;
            // The blank at the end of the company login must survive, and the roles and the unit
            // come back unchanged. The LoginID is not kept: 9 went in and an empty text comes out.
            QCOMPARE(QStringList({user.CompanyLogin, user.RolesID, user.WeatherUM, user.LoginID}),
                     QStringList({"ridgeline ", "3,7", "°C", ""}));
            const GlobalPermissions &permissions = third.session.permissions;
            QVERIFY(!permissions.granted(Right::EditProgressReport));
            QVERIFY(permissions.granted(Right::CommitPunchLists) && permissions.granted(Right::AddEditMyExpenses));
            QVERIFY(!permissions.granted(Right::TabExpenses)); // It was not asked for.
            QCOMPARE(permissions.EnableAddObservations, "");
            QCOMPARE(third.session.workorder.GeneralWOisTeam, "");
            // Only "wifi" was set; the stored type is handed out with "network" added.
            QCOMPARE(third.keys.connectionDataType(), "wifi,network");
            // This replaces the earlier work order rights and does not add to them, which is why
            // CommitPunchLists is gone in the fourth run. The report context is not set again, so
            // the one stored by the first run must still be there.
            third.keys.setRights(rights::ofWorkorder, granting({"EditProgressReport", "ShowServiceProviders"}));
        }

        Run fourth(folder, secrets);
        QVERIFY(fourth.keys.restoreSession());
        QVERIFY(fourth.session.permissions.granted(Right::EditProgressReport));
        QVERIFY(fourth.session.permissions.granted(Right::ShowServiceProviders));
        QVERIFY(!fourth.session.permissions.granted(Right::CommitPunchLists));
        // The stored ObsRolesID 7,9 shares role 7 with the user's 3,7. In the third run the same
        // value was empty, because the report context had stayed behind.
        QCOMPARE(fourth.session.permissions.EnableAddObservations, "true");
        QCOMPARE(fourth.session.workorder.GeneralWOisTeam, "1101");
    }

    void rolesAreComparedUntrimmed()
    {
        QVERIFY(rights::shareRole("3,7", "7,9"));
        // Roles are split at the commas and compared as they stand, so " 7" is not "7".
        QVERIFY(!rights::shareRole("3, 7", "7,9"));
        QVERIFY(!rights::shareRole("3,7", ""));
        // The comma at the end leaves an empty role, which matches the single empty role of the
        // empty text. "3,7" has no empty role and so shares nothing with it.
        QVERIFY(rights::shareRole("3,", ""));
    }

    // The sign-in screen goes by the model; the editors with number fields by the maker alone.
    void keyboard_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("atSignIn");
        QTest::addColumn<QString>("inEditors");

        QTest::newRow("a listed model") << "Android Linux"
                                        << "samsung"
                                        << "sgh-i747m"
                                        << "punctuation"
                                        << "punctuation";
        // The two rules part here: the maker is enough for the editors, but the model is not one
        // the sign-in screen knows.
        QTest::newRow("another model") << "Android Linux"
                                       << "samsung"
                                       << "SM-G991"
                                       << "number"
                                       << "punctuation";
        // The maker is compared with its case, so the capital S alone turns the editors from
        // punctuation to number.
        QTest::newRow("the maker with a capital") << "Android Linux"
                                                  << "Samsung"
                                                  << "SGH-I747"
                                                  << "number"
                                                  << "number";
        QTest::newRow("another maker") << "Android Linux"
                                       << "Google"
                                       << "Pixel 7"
                                       << "number"
                                       << "number";
        QTest::newRow("not Android") << "iOS"
                                     << ""
                                     << ""
                                     << "punctuation"
                                     << "punctuation";
    }

    void keyboard()
    {
        QFETCH(QString, platform);
        QFETCH(QString, maker);
        QFETCH(QString, model);
        const DeviceFacts device{.manufacturer = platform, .productManufacturer = maker, .productModel = model};
        ASstyles styles;
        // Both choices are made on one object, so the second must overwrite the first, as it does
        // for SM-G991.
        styles.chooseKeyboardByModel(device);
        QTEST(styles.softKeyboardType, "atSignIn");
        styles.chooseKeyboardByMaker(device);
        QTEST(styles.softKeyboardType, "inEditors");
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "SessionTest.moc"
