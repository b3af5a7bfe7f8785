#include "DeviceFacts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#endif

QString DeviceFacts::userAgent() const
{
    // Both places are filled in one call, so that a % in the system's name is not taken for a
    // place.
    return QString("Mozilla/5.0 (%1) Tarnwell/%2").arg(os, QCoreApplication::applicationVersion());
}

DeviceFacts DeviceFacts::host()
{
    // On a desk the window stands in for the screen.
    DeviceFacts facts{
        .os = QSysInfo::prettyProductName(), .manufacturer = QSysInfo::kernelType(), .resolution = {480, 800}};
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    const QScreen *screen = QGuiApplication::primaryScreen();
    facts.pixelRatio = screen->devicePixelRatio();
    // Qt measures in its own units, and the ratio turns them into pixels: 160 per inch at a ratio
    // of 2.5 is 400.
    facts.dpi = screen->physicalDotsPerInch() * facts.pixelRatio;
    facts.resolution = screen->size() * facts.pixelRatio;
#endif
#ifdef Q_OS_ANDROID
    const auto build = [](const char *field) {
        return QJniObject::getStaticObjectField<jstring>("android/os/Build", field).toString();
    };
    // isAndroid() looks for "Android" in this text, which the kernel type set above does not
    // contain.
    facts.manufacturer = "Android Linux";
    facts.productManufacturer = build("MANUFACTURER");
    facts.productModel = build("MODEL");
#endif
    return facts;
}

DeviceFacts DeviceFacts::androidPhone()
{
    return {.os = "Android 13", .manufacturer = "Android Linux", .productModel = "Phone", .resolution = {480, 800}};
}

DeviceFacts DeviceFacts::androidTablet()
{
    return {.os = "Android 13", .manufacturer = "Android Linux", .productModel = "Tablet", .resolution = {768, 1024}};
}

DeviceFacts DeviceFacts::iosPhone()
{
    return {.os = "iPhone OS 16", .manufacturer = "iOS", .productModel = "iPhone", .resolution = {480, 800}};
}
