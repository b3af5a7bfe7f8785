#pragma once

#include "support/Device.h"

#include <QSet>

#include <functional>

// A visit to every screen and panel of one area, on one kind of device. It serves as a test, and `./dev shots` keeps
// its pictures.
class Walk
{
public:
    // No pictures are kept without a folder.
    Walk(DeviceFacts facts, QString deviceName, QString folder);

    // A fresh device, in place of the last one.
    Device &start(Device::Options options = {});
    // Checks that the screen is the one shown, and keeps its picture as <Screen>-<device>[-<variant>].png.
    void at(const QString &screen, const QString &variant = {});
    // Lets go of the last device.
    void end();

    // Every screen that at() found on show, those inside a frame included.
    const QSet<QString> &reached() const { return m_reached; }

    Office office;
    // Runs at each screen that at() finds, and on each device just before it is let go.
    std::function<void(Device &)> inspecting;
    std::function<void(Device &)> leaving;
    // The walk goes on past a target or a screen that is not there, as a user would tap about.
    bool exploring = false;

private:
    DeviceFacts m_facts;
    QString m_deviceName;
    QString m_folder;
    std::unique_ptr<Device> m_device;
    QSet<QString> m_reached;
};

void walkSignIn(Walk &walk);
void walkHub(Walk &walk);
void walkWorkorders(Walk &walk);
void walkPunchList(Walk &walk);
void walkExpenses(Walk &walk);
void walkInfo(Walk &walk);
void walkReport(Walk &walk);
void walkOtherDays(Walk &walk);
