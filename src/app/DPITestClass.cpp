/*
 * Sorts a device into density 160, 240 or 320 by its platform and dpi, where a dpi of NaN counts
 * as 320 except on an iPod.
 */
#include "DPITestClass.h"

#include "platform/DeviceFacts.h"

#include <cmath>

int DPITestClass::runtimeDPI(const DeviceFacts &device)
{
    if (!device.isAndroid() && device.os.contains("ipod", Qt::CaseInsensitive))
        return 160;
    if (std::isnan(device.dpi))
        return 320;
    if (device.isAndroid())
        return device.dpi <= 300 ? 160 : device.dpi < 330 ? 240 : 320;
    return device.dpi <= 200 ? 160 : 240;
}
