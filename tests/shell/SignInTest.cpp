/*
 * Drives the application against a demo back office through its sign-in life: refused and faulty
 * logins, remembered users, closing, and password recovery. Tests act on a Device as a user would,
 * by typing and tapping, while Office decides how the next calls are answered and records what it
 * was sent. Results are then read from both sides: the screen and toasts on the device, the call
 * arguments at the office. Office is made before the Device that refers to it, and a restart keeps
 * what the device has stored.
 */
#include "support/Device.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

namespace {

constexpr auto noInternet = "It seems that you do not have internet access, Please try again later.";
constexpr auto badCredentials = "The Username or Password is not valid. please check them and try again.";

// Must start from the sign-in screen, where the link is. The outcome is left to the caller, since
// the call may have been made to fail.
void askForQuestion(Device &device, const QString &user)
{
    device.tap("lnkForgot");
    device.type("txtUsername", user);
    device.type("txtCompany", "ridgeline");
    device.tap("btnSubmmit");
}

} // namespace

class SignInTest : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("toast");

        // An empty company shows as a blank between quotes, while a typed one stands without
        // quotes. "acme " keeps its trailing blank, which with the sentence's own makes two: "acme
        // is".
        const QString noCompany = "The Company ' ' is not valid. please try again.";
        QTest::newRow("nothing") << QStringList{"", "", ""} << noCompany;
        // The company is missing here too, yet the credentials message is expected. With all three
        // fields empty it is the company message.
        QTest::newRow("no password") << QStringList{"dana", "", ""} << badCredentials;
        QTest::newRow("no company") << QStringList{"dana", "demo", ""} << noCompany;
        QTest::newRow("wrong company") << QStringList{"dana", "demo", "acme "}
                                       << "The Company acme  is not valid. please try again.";
        QTest::newRow("wrong password") << QStringList{"dana", "x", "ridgeline"} << badCredentials;
        QTest::newRow("inactive") << QStringList{"former", "demo", "ridgeline"}
                                  << "Your login credentials are not active, please contact your System Administrator.";
    }

    void refusals()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, toast);
        Office office;
        // An empty user leaves the device at the sign-in screen; a device made with the defaults
        // is already signed in as dana.
        Device device(office, {.user = {}});
        device.signIn(typed[0], typed[1], typed[2]);
        // Compares the whole list, so a second toast for the same refusal would fail here.
        QCOMPARE(device.takeToasts(), {toast});
        QVERIFY(device.sees(toast));
        QCOMPARE(device.state(), "login");
        // A refusal must leave the typed user name in place for another try.
        QCOMPARE(device.text("txtUsername"), typed[0]);
        device.wait(3s);
        QVERIFY(!device.sees(toast));
    }

    void theSplashIsDrawnUntilTheFirstScreenIs()
    {
        Office office;
        TestPlatform hardware{office.clock};
        TarnwellSoftware application(hardware.platform, office.addresses());
        QQuickWindow *window = application.window();
        QVERIFY(window);
        const auto *splash = window->findChild<QQuickItem *>("splash");
        QVERIFY(splash);

        // What each frame showed: the splash at its size, or nothing over the screen.
        QStringList frames;
        // Entries read like "480x810 -" or "0x0 Login": the splash's implicit size, then the class
        // of the active view, or a dash while there is none.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            const View *view = application.navigator()->activeView();
            frames.append(QString("%1x%2 %3")
                              .arg(splash->implicitWidth())
                              .arg(splash->implicitHeight())
                              .arg(view ? view->metaObject()->className() : "-"));
        });
        // Two frames at least, so that the first and the last are different ones. The first must
        // show the splash with no view yet, the last a Login with the splash shrunk to nothing.
        QVERIFY(QTest::qWaitFor([&] { return frames.size() >= 2 && frames.last().endsWith("Login"); }));
        QCOMPARE(frames.first(), "480x810 -");
        QCOMPARE(frames.last(), "0x0 Login");
    }

    void anUnusableAnswerSignsNobodyIn()
    {
        Office office;
        Device device(office, {.user = {}});
        office.setOffline(true);
        // Nothing is typed yet, which online would bring the company message. Offline, the lack of
        // a connection must be reported instead.
        device.tap("btnLogin");
        office.setOffline(false);
        office.misbehave("LogintoTarnwell_v2", Mishap::SoapFault);
        device.signIn("dana");
        office.replyWithRows("LogintoTarnwell_v2", {});
        device.tap("btnLogin");
        // The row says "true" but carries no login or user data, so it must be refused just like
        // an answer without rows.
        office.replyWithRows("LogintoTarnwell_v2", {{{"Validate", "true"}}});
        device.tap("btnLogin");
        // One toast for each of the four attempts, in order: offline and the fault count as no
        // connection, the two poor answers as bad credentials.
        QCOMPARE(device.takeToasts(), QStringList({noInternet, noInternet, badCredentials, badCredentials}));
        QCOMPARE(device.screen(), "Login");
    }

    void aRememberedUserSignsInAgainUnasked()
    {
        Office office;
        Device device(office);
        QCOMPARE(device.text("lblViewTitle"), "Welcome to Ridgeline Builders, Dana!");
        // The first four arguments are compared; any after them are left out of the test.
        QCOMPARE(office.lastCall("LogintoTarnwell_v2").mid(0, 4),
                 QStringList({"dana", "demo", "ridgeline", "64 bits ARM..."}));

        // The second life must sign in from what was stored, through a different operation from
        // the first but with the same four leading arguments.
        device.restart();
        QCOMPARE(device.state(), "favorites");
        QCOMPARE(office.lastCall("GetNewLoginID_v2").mid(0, 4),
                 QStringList({"dana", "demo", "ridgeline", "64 bits ARM..."}));

        device.choose("menuforgetme");
        QCOMPARE(device.takeToasts(), {"Forget me completed!"});
        device.choose("menuClose");
        // The session's LoginID is read after closing and must still match the one reported to the
        // office.
        QCOMPARE(office.lastCall("UpdateLogin"), QStringList({"ridgeline", device.context().session.user.LoginID}));
        QVERIFY(device.hardware.launcher.exited);
        device.restart();
        QCOMPARE(device.screen(), "Login");
        QCOMPARE(device.text("txtUsername"), "");
        // An empty screen is not enough: forgetting must also take the password out of the secret
        // store.
        QVERIFY(device.hardware.secrets.secrets.isEmpty());
    }

    void withoutAKeyringThePasswordIsAskedForOnceNoFormIsOpen()
    {
        Office office;
        // Without a keyring the password does not outlive the process, so the restart below leaves
        // the application signed in by name but owing a password.
        Device device(office, {.keyring = false});
        device.openWorkorder();
        office.setOffline(true);
        device.restart();
        device.openWorkorder();
        device.tap("imgPunchList");
        device.tap("grppunchlist");

        device.goOnline();
        // Coming online makes the password due, but the open form must stay, or the user's entry
        // would be lost. Cancelling the form is what brings the sign-in screen.
        QCOMPARE(device.screen(), "AddPunchList");
        device.tap("btnCancel");
        QCOMPARE(device.screen(), "Login");
        // Joins three fields in one comparison: "dana", an empty password and "ridgeline". The
        // user has just the password left to type.
        QCOMPARE(device.text("txtUsername") + device.text("txtPassword") + device.text("txtCompany"), "danaridgeline");
        // A silent sign-in would need the password, so none may have been tried.
        QVERIFY(office.calls("GetNewLoginID_v2").isEmpty());
    }

    // Offline, the sign-in screen leads back to the work only when the hub sent it there for the password.
    void offlineTheSignInScreenLeadsBackOnlyForAnOwedPassword()
    {
        Office office;
        Device owed(office, {.keyring = false});
        // Restarted online, the device has no password to sign in with and lands on the sign-in
        // screen, which is the owed case.
        owed.restart();
        QCOMPARE(owed.screen(), "Login");
        owed.goOffline();
        owed.tap("btnLogin");
        QCOMPARE(owed.screen(), "Favorites");

        Office other;
        // With these facts, menuClose leads to the sign-in screen instead of ending the
        // application, so that screen is reached without a password being owed.
        Device closed(other, {.facts = DeviceFacts::iosPhone()});
        closed.goOffline();
        closed.choose("menuClose");
        QCOMPARE(closed.screen(), "Login");
        // Drops the toasts raised so far, so that the last comparison sees just what the tap
        // brings.
        closed.takeToasts();
        closed.tap("btnLogin");
        QCOMPARE(closed.screen(), "Login");
        QCOMPARE(closed.takeToasts(), {"It seems that you do not have internet access, Please try again later."});
    }

    void thePasswordIsNeverWrittenOrLogged()
    {
        // Static because a message handler is a plain function pointer, so the lambda may not
        // capture anything.
        static QString log;
        const QtMessageHandler usual =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) { log += line; });
        // A failed check returns from the test at once; the guard still puts the handler and the
        // filter rules back for the tests that follow.
        const auto restore = qScopeGuard([usual] {
            qInstallMessageHandler(usual);
            QLoggingCategory::setFilterRules({});
        });
        // Turns on the application's debug categories too, so that the search covers its most
        // talkative log.
        QLoggingCategory::setFilterRules("tarnwell.*=true");

        const QByteArray password = "Hard-hat-77";
        Office office;
        (*demo::find(office.company().users, {{"UserID", "101"}}))["Password"] = password;
        Device device(office, {.user = {}});
        // The first attempt meets a fault and the tap after it gets through, so both a failed and
        // a successful login pass through the log.
        office.misbehave("LogintoTarnwell_v2", Mishap::SoapFault);
        device.signIn("dana", password);
        device.tap("btnLogin");
        device.restart();
        // The password did survive the restart, so its absence from the files below is not due to
        // its having been dropped.
        QCOMPARE(office.lastCall("GetNewLoginID_v2").value(1), password);

        // The operation's name must be in the log, as an empty log would pass the second half
        // without proving anything. The stored files are checked likewise by "txtUsername=dana".
        QVERIFY(log.contains("LogintoTarnwell_v2") && !log.contains(password));
        QByteArray stored;
        for (QDirIterator files(device.hardware.sandbox.path(), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            stored += file.readAll();
        }
        QVERIFY(stored.contains("txtUsername=dana") && !stored.contains(password));
    }

    void aSecondUserInheritsNothing()
    {
        Office office;
        Device device(office, {.facts = DeviceFacts::iosPhone()});
        device.openWorkorder();
        device.goOffline();
        device.choose("menuClose");
        // After closing on this device, dana's password still stands in the form, so the next user
        // starts from her leftovers.
        QCOMPARE(device.text("txtPassword"), "demo");

        office.setOffline(false);
        // Pat's permissions cannot be fetched. Any right found granted afterwards would have come
        // from dana's session.
        office.misbehave("GetPermissions", Mishap::SoapFault);
        // Turns remembering off, which is why the restart at the end must ask for a sign-in.
        device.tap("chkRemember");
        device.signIn("pat");
        const Session &session = device.context().session;
        QVERIFY(!session.permissions.granted(Right::CommitPunchLists)
                && !session.permissions.granted(Right::TabExpenses));
        // Joined so that one comparison shows both fields of dana's work order to be empty.
        QCOMPARE(session.workorder.WorkorderID + session.workorder.GeneralWOisTeam, "");
        device.restart();
        QCOMPARE(device.screen(), "Login");
    }

    void aRefusedReloginLeavesOnlyClose()
    {
        Office office;
        Device device(office);
        // The office answers the silent sign-in with "none" for a LoginID, which must count as a
        // refusal.
        office.replyWithRows("GetNewLoginID_v2", {{{"LoginID", "none"}}});
        device.restart();
        QVERIFY(!device.sees("menugroup"));

        // Tries the other ways out of the refused state: the Escape key, search and favorites. The
        // hub must stay in "userFail" and show no work order.
        device.press(Qt::Key_Escape);
        device.choose("menusearch");
        device.tap("menufavorites");
        QCOMPARE(device.hubState(), "userFail");
        QVERIFY(!device.sees("2400117"));
        device.tap("menuClose");
        QVERIFY(device.hardware.launcher.exited);
        device.restart();
        // The next start must go to the sign-in screen, not back into the refused state.
        QCOMPARE(device.screen(), "Login");
    }

    void aFailedRecoveryCallSaysSo()
    {
        Office office;
        Device device(office, {.user = {}});
        office.misbehave("ForgetPassGetQuestion", Mishap::SoapFault);
        askForQuestion(device, "dana");
        // A request lost on its way must read the same as a fault, while an answer without rows
        // means that no such user was found.
        office.misbehave("ForgetPassGetQuestion", Mishap::DropBefore);
        device.tap("btnSubmmit");
        office.replyWithRows("ForgetPassGetQuestion", {});
        device.tap("btnSubmmit");
        QCOMPARE(device.takeToasts(),
                 QStringList({noInternet, noInternet,
                              "The Username or Company is not valid. please check them and try again."}));
        QVERIFY(device.sees("btnSubmmit") && !device.sees("grpQuestion"));

        // A reset whose answer was lost may have gone through.
        office.behave();
        // The same button now succeeds with the fields still filled, so the failures above must
        // have left the form usable.
        device.tap("btnSubmmit");
        device.type("txtAnswer", "Biscuit");
        office.misbehave("UpdatePassword", Mishap::DropAfter);
        device.tap("btnSubmmit2");
        QCOMPARE(device.takeToasts(),
                 {"The reset could not be confirmed. Please check your e-mail before you try again."});
        QVERIFY(device.sees("btnSubmmit2"));
        // The application must not repeat the reset by itself, since the office took the first
        // one.
        QCOMPARE(office.calls("UpdatePassword").size(), 1);
    }

    void recovery()
    {
        Office office;
        Device device(office, {.user = {}});
        askForQuestion(device, "dana");
        // Differs from the right answer, "Biscuit", in its first letter's case alone, and must be
        // refused.
        device.type("txtAnswer", "biscuit");
        device.tap("btnSubmmit2");
        QCOMPARE(device.text("lblmessage"),
                 "The answer you have provided is incorrect, please try again or contact us.");
        QVERIFY(!device.sees("grpQuestion"));
        // Back to the sign-in screen, where askForQuestion has to begin.
        device.back();

        askForQuestion(device, "pat");
        // For pat the lookup ends in a message with no question to answer.
        QVERIFY(device.sees("lblmessage") && !device.sees("grpQuestion"));
        device.back();
        QVERIFY(office.calls("UpdatePassword").isEmpty());

        askForQuestion(device, "dana");
        // Changes the name after dana's question was put. The reset must still go to dana, whose
        // question was answered, and not to luis.
        device.type("txtUsername", "luis");
        device.type("txtAnswer", "Biscuit");
        device.tap("btnSubmmit2");
        QCOMPARE(office.lastCall("UpdatePassword"), QStringList({"ridgeline", "dana"}));
        QCOMPARE(device.takeToasts(), {"Success!! An Email Notification has been sent to you."});
    }
};

QTEST_MAIN(SignInTest)
#include "SignInTest.moc"
