#include "NetworkWatcher.h"

#include <QNetworkInformation>

void SystemNetworkWatcher::start()
{
    // Without a backend the monitor's own checks still notice a change, only later.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const QNetworkInformation *network = QNetworkInformation::instance();
    connect(network, &QNetworkInformation::reachabilityChanged, this, &NetworkWatcher::networkChanged,
            Qt::UniqueConnection);
    connect(network, &QNetworkInformation::transportMediumChanged, this, &NetworkWatcher::networkChanged,
            Qt::UniqueConnection);
}
