/*
 * Drives one application from start to end against the shared back office. Construction and
 * restart() both end in start(), which builds the application, waits for a view in an active
 * window and lets it settle. The user's steps are taps and keys sent by object name, so they take
 * the same path as a finger would. Questions about screens go through navigator(), and questions
 * about files through the scope of the current session.
 */
#include "Device.h"

#include "SamplePictures.h"
#include "store/PendingQueues.h"
#include "views/hub/MainContainer.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

// A QML singleton exists once per engine, so this is needed again after each start. create() runs
// onCompleted before it returns, which is why the object can be deleted at once.
void stopAnimations(QQmlEngine &engine)
{
    QQmlComponent script(&engine);
    script.setData("import QtQml; import Tarnwell.Theme; QtObject { Component.onCompleted: Theme.animated = false }",
                   {});
    delete script.create();
}

} // namespace

Device::Device(Office &office)
    : Device(office, Options())
{
}

Device::Device(Office &office, const Options &options)
    : office(office)
    , hardware(office.clock, options.facts)
{
    // Outside a running test there is no function to fail. Set ahead of start(), so that warnings
    // during loading count too.
    if (QTest::currentTestFunction())
        QTest::failOnWarning(QRegularExpression(R"(\.qml|QML|Qml|qrc:|screen table|QQuick)"));
    QCoreApplication::setApplicationVersion("1.0.0");
    hardware.secrets.available = options.keyring;
    start();
    if (!options.user.isEmpty())
        signIn(options.user, "demo", options.company);
}

Device::~Device() = default;

void Device::signIn(const QString &user, const QString &password, const QString &company)
{
    type("txtUsername", user);
    type("txtPassword", password);
    type("txtCompany", company);
    tap("btnLogin");
}

void Device::restart()
{
    // Destroyed first, because assigning the new application over the old one would have both
    // alive on one folder for a while.
    m_application.reset();
    hardware.disk.operationsLeft = -1;
    start();
}

void Device::goOffline()
{
    // The office changes before the signal goes out, so whatever reacts to the signal already
    // meets the new state.
    office.setOffline(true);
    emit hardware.network.networkChanged();
    settle();
}

void Device::goOnline()
{
    office.setOffline(false);
    emit hardware.network.networkChanged();
    settle();
}

void Device::settle()
{
    office.settle(context());
}

void Device::wait(std::chrono::milliseconds span)
{
    office.clock.advance(span);
    settle();
}

void Device::choose(const QString &menuItem)
{
    press(Qt::Key_F10);
    tap(menuItem);
}

void Device::back()
{
    tap("btnBack");
}

void Device::refresh()
{
    tap("refreshSection");
}

void Device::openWorkorder(const QString &id)
{
    if (screen() != "Favorites")
        choose("menufavorites");
    // A hub in this state is answered before the work order is tapped, since a tap lands on
    // whatever lies on top.
    if (hubState() == "pendingimagesAll")
        tap("no");
    tap(id);
}

QString Device::screen()
{
    const std::optional<Screen> shown = navigator().activeScreen();
    return shown ? screens::nameOf(*shown) : QString();
}

QString Device::state()
{
    const View *view = navigator().activeView();
    return view ? view->state() : QString();
}

QString Device::hubState()
{
    return hub() ? hub()->state() : QString();
}

Rows Device::rows(const DataFile &file)
{
    // The scope is read at each call, so the same file gives other rows once another work order is
    // open.
    return context().store.readXMLFileToACollection(file.in(scope()));
}

bool Device::has(const DataFile &file)
{
    return context().store.exists(file.in(scope()));
}

void Device::start()
{
    m_application = std::make_unique<TarnwellSoftware>(hardware.platform, office.addresses());
    if (!window())
        qFatal("The window could not be made");
    stopAnimations(m_application->engine());
    // The list belongs to the device, so toasts from before a restart stay until they are taken.
    QObject::connect(m_application->toasts(), &Toasts::shown, [this](const QString &text) { m_toasts.append(text); });

    window()->requestActivate();
    // This waits in real time, not on the test clock. On failure QVERIFY returns from start()
    // before anything settles.
    QVERIFY(
        QTest::qWaitFor([this] { return window()->isActive() && m_application->navigator()->activeView(); }, 30000));
    settle();
}

MainContainer *Device::hub()
{
    // Null for another kind of view, and also when there is no view yet.
    return qobject_cast<MainContainer *>(m_application->navigator()->activeView());
}

ViewNavigator &Device::navigator()
{
    return hub() ? *hub()->viewSimple() : *m_application->navigator();
}

void leaveUnsentItem(Device &device, const QString &workorder)
{
    device.openWorkorder(workorder);
    Change change(device.context().store);
    // The scope depends on the open work order, so this must follow openWorkorder(). "LID1" ties
    // the row to both queue entries, and "a.jpg" ties the second entry to the saved picture.
    change.append(files::punchList.in(device.scope()),
                  {{"WorkorderPunchID", "LID1"}, {"PunchDescription", "Unsent"}, {"UserID", "101"}});
    punchList_AddPending(change, device.scope(), "LID1", QueueEvent::added());
    punchList_AddPending(change, device.scope(), "LID1", QueuedPicture{"before", "a.jpg"});
    device.context().sync.saveImageLocally(change, kinds::punchItems, "a.jpg", samplePicture({64, 48}));
    QVERIFY(change.commit());
    device.back();
}
