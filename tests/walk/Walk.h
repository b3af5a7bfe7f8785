#pragma once

#include "support/Device.h"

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

    Office office;

private:
    DeviceFacts m_facts;
    QString m_deviceName;
    QString m_folder;
    std::unique_ptr<Device> m_device;
};

void walkSignIn(Walk &walk);
void walkHub(Walk &walk);
void walkWorkorders(Walk &walk);
void walkPunchList(Walk &walk);
void walkExpenses(Walk &walk);
void walkInfo(Walk &walk);
void walkReport(Walk &walk);
void walkOtherDays(Walk &walk);
