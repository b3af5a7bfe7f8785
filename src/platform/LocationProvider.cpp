#include "LocationProvider.h"

#include <QGeoPositionInfoSource>

namespace {
constexpr int patienceMs = 5000;
}

bool SystemLocationProvider::isAvailable() const
{
    return !QGeoPositionInfoSource::availableSources().isEmpty();
}

bool SystemLocationProvider::locate(QObject *receiver, Handler handler)
{
    // A plugin may be listed and still fail to make its source.
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(receiver);
    if (!source)
        return false;

    const auto report = [source, receiver, handler = std::move(handler)](std::optional<Position> position) {
        source->disconnect(receiver);
        source->deleteLater();
        handler(position);
    };
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, receiver, [report](const QGeoPositionInfo &fix) {
        report(Position{fix.coordinate().latitude(), fix.coordinate().longitude()});
    });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, receiver, [report] { report(std::nullopt); });
    source->requestUpdate(patienceMs);
    return true;
}
