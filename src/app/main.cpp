/*
 * Runs in two phases. The first reads the command line and the settings under a console
 * application object; the second creates the GUI application, locks the data folder, builds the
 * platform services and enters the event loop. Failures found here are printed to the standard
 * error stream and end the program with a failure code.
 */
#include "Settings.h"
#include "TarnwellSoftware.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QQuickStyle>
#include <QStandardPaths>

#include <cstdio>

namespace {

struct Options
{
    Addresses addresses;
    QString dataDirectory;
    // Empty unless --device is given; the facts of the host are then used.
    std::optional<DeviceFacts> device;
};

QString defaultSettingsFile()
{
    // Empty when there is no such file, which readSettings takes as no file at all. So --server
    // alone can be enough.
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "tarnwell/tarnwell.ini");
}

// Ends the program for --help, --version and an unknown option.
Status parseOptions(const QStringList &arguments, Options &options)
{
    const QCommandLineOption settings("settings",
                                      "The addresses of the back office (default: tarnwell/tarnwell.ini in "
                                      "the user's configuration folder).",
                                      "FILE");
    const QCommandLineOption server("server", "The service site, in place of the settings file's.", "URL");
    const QCommandLineOption dataDirectory("data-dir", "Where the application keeps its data.", "DIR",
                                           QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QCommandLineOption device("device", "Behave like an Android phone or tablet.", "phone|tablet");

    QCommandLineParser parser;
    parser.setApplicationDescription("The field application of a construction crew.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({settings, server, dataDirectory, device});
    parser.process(arguments);

    if (parser.value(device) == "phone")
        options.device = DeviceFacts::androidPhone();
    else if (parser.value(device) == "tablet")
        options.device = DeviceFacts::androidTablet();
    else if (parser.isSet(device))
        return Status::failure("--device must be \"phone\" or \"tablet\".");

    // Made absolute because the keychain's name contains it: a relative spelling would otherwise
    // name a different keychain for the same folder.
    options.dataDirectory = QDir(parser.value(dataDirectory)).absolutePath();
    return readSettings(parser.isSet(settings) ? parser.value(settings) : defaultSettingsFile(), parser.value(server),
                        options.addresses);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "tarnwell: %s\n", qUtf8Printable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the options are parsed, since the default data folder is derived from the
    // application's name.
    QCoreApplication::setApplicationName("Tarnwell");
    QCoreApplication::setApplicationVersion(TARNWELL_VERSION);

    // Lives outside the block, because the console object has to be destroyed before the GUI one
    // is made: Qt allows one application object at a time.
    Options options;
    {
        // Without a window system, so that help and complaints also come where there is no display.
        const QCoreApplication console(argc, argv);
        if (const Status parsed = parseOptions(QCoreApplication::arguments(), options); !parsed)
            return fail(parsed.reason());
    }

    const QGuiApplication gui(argc, argv);
    QGuiApplication::setDesktopFileName("tarnwell");
    QGuiApplication::setWindowIcon(QIcon(":/assets/appicon.png"));
    // Has to come before any QML that uses Qt Quick Controls is loaded.
    QQuickStyle::setStyle("Basic");

    if (!QDir().mkpath(options.dataDirectory))
        return fail(QString("The data folder %1 cannot be made.").arg(options.dataDirectory));
    // Two runs on one folder would both send what waits in it.
    QLockFile lock(QDir(options.dataDirectory).filePath("lock"));
    // Zero keeps a lock from going stale by age, as a run may well outlast the default of 30
    // seconds.
    lock.setStaleLockTime(0);
    // Does not wait. Only a lock that is held elsewhere ends the run; other lock errors do not.
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError)
        return fail(QString("Tarnwell is already running on the data folder %1.").arg(options.dataDirectory));

    // The services, the platform and then the application: locals are destroyed in reverse, so the
    // application goes while the platform that it refers to still exists.
    SystemClock clock;
    LocalDisk disk;
    Keychain keychain("Tarnwell " + options.dataDirectory);
    SystemNetworkWatcher network;
    SystemLauncher launcher;
    QtMediaSource media;
    SystemLocationProvider location;
    Platform platform{clock,
                      disk,
                      keychain,
                      network,
                      launcher,
                      media,
                      location,
                      options.device.value_or(DeviceFacts::host()),
                      options.dataDirectory};

    const TarnwellSoftware application(platform, options.addresses);
    return application.window() ? QGuiApplication::exec() : fail("The window could not be made.");
}
