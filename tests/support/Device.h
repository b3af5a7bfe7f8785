#pragma once

#include "Fingers.h"
#include "Office.h"
#include "TestPlatform.h"
#include "app/TarnwellSoftware.h"

#include <QTest>

class MainContainer;

// The real application on a fresh data folder, in a window without a screen, with a user's fingers on it. Every step
// returns once the application has come to rest. A warning from QML fails the test.
class Device : public Fingers
{
public:
    struct Options
    {
        QString user = "dana"; // Empty to stay on the sign-in screen.
        QString company = "ridgeline";
        DeviceFacts facts = DeviceFacts::androidPhone();
        bool keyring = true;
    };

    explicit Device(Office &office);
    Device(Office &office, const Options &options);
    ~Device() override;

    void signIn(const QString &user, const QString &password = "demo", const QString &company = "ridgeline");
    // Ends the application without warning, and starts it on the same folder.
    void restart();
    void goOffline();
    void goOnline();
    void settle() override;
    void wait(std::chrono::milliseconds span);

    void choose(const QString &menuItem);
    void back();
    void refresh();
    // From anywhere in the hub, by way of the favourites; ends on the module menu.
    void openWorkorder(const QString &id = "2400117");

    // The name of the screen on the hub's navigator, or outside the hub on the application's.
    QString screen();
    QString state();
    QString hubState();
    // The toasts since the last time that this was asked.
    QStringList takeToasts() { return std::exchange(m_toasts, {}); }

    // The files of the signed-in user and the open work order.
    Scope scope() { return Scope::of(context().session); }
    Rows rows(const DataFile &file);
    bool has(const DataFile &file);

    MainContainer *hub(); // Null outside it.
    Context &context() { return m_application->context(); }
    QQuickWindow *window() const override { return m_application->window(); }

    Office &office;
    TestPlatform hardware;

private:
    void start();
    ViewNavigator &navigator();

    std::unique_ptr<TarnwellSoftware> m_application;
    QStringList m_toasts;
};

// Opens the work order, leaves a punch item with a picture waiting in it, and returns to the list.
void leaveUnsentItem(Device &device, const QString &workorder);
