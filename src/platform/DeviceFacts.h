#pragma once

#include <QSize>
#include <QString>

// What the device says about itself.
struct DeviceFacts
{
    QString os;
    QString manufacturer; // The platform's own text, which names Android on an Android device.
    QString productManufacturer;
    QString productModel;
    double dpi = 160;
    QSize resolution;     // In pixels.
    qreal pixelRatio = 1; // How many of them Qt makes one unit.

    bool isAndroid() const { return manufacturer.contains("Android"); }
    QString userAgent() const;

    static DeviceFacts host();

    // Stand-ins for running on a desk.
    static DeviceFacts androidPhone();
    static DeviceFacts androidTablet();
    static DeviceFacts iosPhone();
};
