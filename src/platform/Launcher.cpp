#include "Launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcLauncher, "tarnwell.launcher")

void SystemLauncher::open(const QUrl &link)
{
    if (!QDesktopServices::openUrl(link))
        qCWarning(lcLauncher) << "Nothing on this device opens links of the kind" << link.scheme();
}

void SystemLauncher::exitApplication()
{
    QCoreApplication::quit();
}
