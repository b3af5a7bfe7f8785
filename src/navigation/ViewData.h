#pragma once

#include "valueObjects/Row.h"

// What a screen is pushed with.
struct ViewData
{
    bool zyncData = false; // Asks for a fresh download.
    Row values;            // Named by the screen that reads them.

    QString operator[](QAnyStringView key) const { return values[key]; }
};

// Where the screens move when one takes the place of another.
enum class Slide { None, Left, Right, Down, Up };
