/*
 * Checks what is settled before the first screen: the density class for a device, the splash
 * picture for a screen size, and how the program answers its command line. The first two call
 * static functions directly. The last runs the built tarnwell as a child process and looks at its
 * exit code and output.
 */
#include "app/DPITestClass.h"
#include "app/DynamicSplashScreen.h"
#include "platform/DeviceFacts.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void density_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("density");

        const auto row = [](const char *system, double dpi, int density) {
            QTest::addRow("%s %g", system, dpi) << system << dpi << density;
        };
        // The pairs sit on either side of each limit: 300 gives 160 and 301 gives 240; 329 still
        // gives 240 and 330 gives 320.
        row("Android", 300, 160);
        row("Android", 301, 240);
        row("Android", 329, 240);
        row("Android", 330, 320);
        // The system counts as well as the number: 326 gives 160 here, though an Android at 301
        // already gets 240.
        row("iPod touch", 326, 160);
        row("iPhone", 200, 160);
        row("iPhone", 460, 240);
        // NaN compares false with every limit, and the highest class is expected for it.
        row("iPhone", qQNaN(), 320);
    }

    void density()
    {
        QFETCH(QString, system);
        QFETCH(double, dpi);
        QTEST(DPITestClass::runtimeDPI({.os = system, .manufacturer = system, .dpi = dpi}), "density");
    }

    void theSplashSuitsTheScreen()
    {
        // Twice 768x1024 in both directions, so the shape fits exactly. The next screen, at 20:9,
        // has no exact match and takes the 16:9 picture.
        QCOMPARE(DynamicSplashScreen::pictureFor({1536, 2048}).fileName(), "splash768x1024.png");
        QCOMPARE(DynamicSplashScreen::pictureFor({2400, 1080}).fileName(), "splash1280x720.png");
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");

        const QString service = "[addresses]\nservice=https://office.example\n";
        // Help and version must work with empty settings, so they have to come before the
        // addresses are checked.
        QTest::newRow("help") << "" << QStringList{"--help"} << 0 << "--data-dir";
        QTest::newRow("version") << "" << QStringList{"--version"} << 0 << "Tarnwell 1.";
        QTest::newRow("no service") << "" << QStringList() << 1 << "\"service\" is missing";
        QTest::newRow("no attachment domain") << service << QStringList() << 1 << "\"attachmentDomain\" is missing";
        QTest::newRow("an address for a domain")
            << service + "attachmentDomain=http://x/" << QStringList() << 1 << "must be a domain name";
        QTest::newRow("not an address") << "" << QStringList{"--server", "office"} << 1
                                        << "must be an http or https address";
        // The test passes its own settings file first, so this also needs the later --settings to
        // win.
        QTest::newRow("no file") << "" << QStringList{"--settings", "missing.ini"} << 1 << "missing.ini cannot be read";
        QTest::newRow("unknown device") << "" << QStringList{"--device", "watch"} << 1 << "\"phone\" or \"tablet\"";
    }

    void commandLine()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(settings.toUtf8());
        // Closing writes the text out for the child to read; the file itself stays until the
        // object goes.
        file.close();

        QProcess tarnwell;
        tarnwell.setProcessChannelMode(QProcess::MergedChannels);
        tarnwell.start(QCoreApplication::applicationDirPath() + "/tarnwell",
                       QStringList{"--settings", file.fileName()} + arguments);
        // Fails when the program cannot start or is still running after the default 30 seconds, so
        // a row must make it exit.
        QVERIFY(tarnwell.waitForFinished());
        QTEST(tarnwell.exitCode(), "exitCode");
        const QString output = tarnwell.readAll();
        QVERIFY2(output.contains(says), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "StartupTest.moc"
