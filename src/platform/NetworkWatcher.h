#pragma once

#include <QObject>

// Says when the device's network has changed. Whether the back office can be reached is another question, which
// ReachabilityMonitor answers.
class NetworkWatcher : public QObject
{
    Q_OBJECT

public:
    // Safe to call again.
    virtual void start() {}

signals:
    void networkChanged();
};

class SystemNetworkWatcher final : public NetworkWatcher
{
public:
    void start() override;
};
