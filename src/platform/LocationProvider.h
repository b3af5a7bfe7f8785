#pragma once

#include <functional>
#include <optional>

class QObject;

struct Position
{
    double latitude = 0;
    double longitude = 0;
};

class LocationProvider
{
public:
    using Handler = std::function<void(std::optional<Position>)>;

    virtual ~LocationProvider() = default;

    // Whether the device has a way to tell its position at all.
    virtual bool isAvailable() const { return true; }

    // Reports once: where the device is, or nothing when it cannot tell. False, with no report to come, when the device
    // cannot be asked after all.
    virtual bool locate(QObject *receiver, Handler handler) = 0;
};

class SystemLocationProvider final : public LocationProvider
{
public:
    bool isAvailable() const override;
    bool locate(QObject *receiver, Handler handler) override;
};
