#pragma once

#include "navigation/ViewNavigator.h"

struct Context;

// Builds a screen of the application's own navigator. The hub gets the table of all other screens from here.
ViewNavigator::Page createRootPage(Screen screen, Context &context, ViewNavigator &navigator);
// The QML of such a screen.
QUrl rootViewFile(Screen screen);
