#pragma once

#include <QSize>
#include <QUrl>

namespace DynamicSplashScreen {

// The splash picture that has to be stretched least to fill the screen.
QUrl pictureFor(QSize screen);

} // namespace DynamicSplashScreen
