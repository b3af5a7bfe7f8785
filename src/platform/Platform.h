#pragma once

#include "Clock.h"
#include "DeviceFacts.h"
#include "Disk.h"
#include "Launcher.h"
#include "LocationProvider.h"
#include "MediaSource.h"
#include "NetworkWatcher.h"
#include "SecretStore.h"

// The device, as the rest of the application sees it. It outlives the application object.
struct Platform
{
    Clock &clock;
    Disk &disk;
    SecretStore &secrets;
    NetworkWatcher &network;
    Launcher &launcher;
    MediaSource &media;
    LocationProvider &location;
    DeviceFacts device;
    QString storageDirectory;
};
