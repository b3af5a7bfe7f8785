#pragma once

#include <QString>

struct DeviceFacts;

// Which soft keyboard the numeric fields ask for. The number pad of some devices has no decimal point.
struct ASstyles
{
    QString softKeyboardType; // "number" or "punctuation"

    bool usesPunctuationKeyboard() const { return softKeyboardType == "punctuation"; }

    // The sign-in screen goes by a list of models; the editors with number fields, when they open, distrust the maker
    // altogether.
    void chooseKeyboardByModel(const DeviceFacts &device);
    void chooseKeyboardByMaker(const DeviceFacts &device);
};
