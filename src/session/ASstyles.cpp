/*
 * Picks the soft keyboard for number fields from the device's system and maker, and in one of the
 * two choices also from its model.
 */
#include "ASstyles.h"

#include "platform/DeviceFacts.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array modelsWithoutPoint{"I9300", "I9305",  "T999",   "I747",  "R530",  "I535",  "L710",
                                        "I8190", "I8190N", "I8190T", "G730A", "M919",  "I9505", "GT19500",
                                        "I337M", "I9190",  "I9195",  "I9192", "I9198", "L520",  "I435"};

QString keyboardFor(const DeviceFacts &device, bool suspectModel)
{
    // Anything but Android gets "punctuation"; on Android only a suspect Samsung does.
    return !device.isAndroid() || (device.productManufacturer == "samsung" && suspectModel) ? "punctuation" : "number";
}

} // namespace

void ASstyles::chooseKeyboardByModel(const DeviceFacts &device)
{
    const QString model = device.productModel.toUpper();
    // A part of the name is enough: "gt-i9505" is upper-cased and then matches "I9505".
    const bool listed = std::ranges::any_of(modelsWithoutPoint, [&](const char *name) { return model.contains(name); });
    softKeyboardType = keyboardFor(device, listed);
}

void ASstyles::chooseKeyboardByMaker(const DeviceFacts &device)
{
    softKeyboardType = keyboardFor(device, true);
}
