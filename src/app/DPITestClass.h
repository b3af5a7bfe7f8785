#pragma once

struct DeviceFacts;

namespace DPITestClass {

// Every layout is written for this density.
inline constexpr int layoutDensity = 160;

// The device's density class: 160, 240 or 320.
int runtimeDPI(const DeviceFacts &device);

} // namespace DPITestClass
