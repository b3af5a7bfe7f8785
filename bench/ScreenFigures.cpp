/*
 * Measures starting, memory and the opening of a list as a user meets them. The starts run whole
 * programs as child processes and wait for a line in their output; the other figures drive a
 * Device inside this process and wait for drawn frames. Each figure comes back as a pair of
 * values, with the application's first.
 */
#include "Figures.h"

#include "support/Device.h"
#include "views/hub/MainContainer.h"

#include <QProcess>
#include <QQuickWindow>

namespace {

struct Start
{
    double milliseconds = 0;
    double megabytes = 0;
};

// Starts the program with an empty data folder of its own, so no run finds what an earlier one
// stored.
Start start(const QString &program)
{
    const QTemporaryDir data;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "tarnwell.startup.debug=true");
    process.setProcessEnvironment(environment);
    // Qt's log goes to standard error by default; merged, it arrives in what readAll returns.
    process.setProcessChannelMode(QProcess::MergedChannels);

    Start start;
    start.milliseconds = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program,
                      {"--server", "http://127.0.0.1:9", "--data-dir", data.path(), "--device", "phone"});
        // The text may arrive in pieces, so the output is collected and searched as a whole. If
        // the program ends or stays silent until the wait times out, the benchmark stops.
        for (QByteArray output; !output.contains("The first screen is shown"); output += process.readAll())
            require(process.waitForReadyRead(), "the program shows its first screen");
    });
    // The memory has to be read before the kill, as the process's status is gone afterwards.
    start.megabytes = residentMegabytes(process.processId());
    process.kill();
    process.waitForFinished();
    return start;
}

// Every start yields both values, and the member pointer picks the one to compare.
Comparison compareStarts(double Start::*value)
{
    return sideBySide(
        11, [&] { return start("tarnwell").*value; }, [&] { return start("empty-window").*value; });
}

// Until the screen has been drawn.
void showing(Device &device, const QString &screen, const std::function<void()> &action)
{
    // Each frame sets this anew, so a frame that still shows another screen does not end the wait.
    // The connection is made before the action so that no frame is missed, and it ends with the
    // watcher, before the variable it writes to is gone.
    bool drawn = false;
    const QObject watcher;
    QObject::connect(device.window(), &QQuickWindow::frameSwapped, &watcher,
                     [&] { drawn = device.screen() == screen; });
    action();
    runUntil([&] { return drawn; });
}

} // namespace

Comparison startup()
{
    return compareStarts(&Start::milliseconds);
}

Comparison startupMemory()
{
    return compareStarts(&Start::megabytes);
}

Comparison navigationMemory()
{
    Office office;
    Device device(office);
    device.openWorkorder();
    device.tap("imgPunchList");
    device.tap("Pending");
    device.tap("btnView");

    const QList<Screen> round{Screen::EditPunchList, Screen::PunchListReview, Screen::MenuSettings,
                              Screen::AddPunchList,  Screen::PunchList,       Screen::MenuWorkorder};
    // The count carries on between the two calls below: the first makes 200 pushes, the second
    // 1800 more. The screens take turns, so push 6 opens the first of the six again.
    int pushes = 0;
    const auto residentAfter = [&](int total) {
        for (; pushes < total; ++pushes) {
            const Screen next = round[pushes % round.size()];
            // Both values are set again before every push, so each screen opens on the same state
            // whatever the one before it left there.
            device.context().session.workorder.PunchListWorkflow = "Pending";
            device.context().session.workorder.WBS = "0";
            showing(device, screens::nameOf(next), [&] { device.hub()->push(next); });
            device.settle();
        }
        return residentMegabytes(QCoreApplication::applicationPid());
    };
    // This must be measured in a statement of its own before the 2000. The baseline is the same
    // process after 200 pushes, so the ratio shows growth and not size.
    const double early = residentAfter(200);
    return {residentAfter(2000), early};
}

Comparison listOpen()
{
    Office office;
    Device device(office);
    device.openWorkorder();
    const StorePath file = files::punchList.in(device.scope());
    require(bool(device.context().store.saveACollectionToXMLFile(samplePunchItems(5000), file)),
            "the list can be written");
    device.tap("imgPunchList");

    const auto open = [&] {
        const QQuickItem *row = device.find("Pending");
        require(row && device.sees("(5000)"), "the card counts all items");
        // The row is found and its position worked out before the clock starts, so only the click
        // and the drawing are timed.
        const QPoint point = row->mapToScene({row->width() / 2, row->height() / 2}).toPoint();
        const double time = millisecondsOf([&] {
            showing(device, "PunchListReview", [&] { QTest::mouseClick(device.window(), Qt::LeftButton, {}, point); });
        });
        require(device.sees("Patch & paint the wall behind door 1"), "the list shows its items");
        // Going back puts the card on screen again, where the next round looks for its row.
        device.back();
        return time;
    };
    // A store of its own each time, so that the file is parsed: the application's store keeps the rows it has read.
    const Platform &platform = device.context().platform;
    const auto readFile = [&] {
        LocalXMLOperations store{platform.storageDirectory, platform.disk, platform.clock};
        require(store.readXMLFileToACollection(file).size() == 5000, "the file holds all items");
    };
    return sideBySide(11, open, [&] { return millisecondsOf(readFile); });
}
