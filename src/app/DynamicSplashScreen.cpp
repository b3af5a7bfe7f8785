#include "DynamicSplashScreen.h"

#include <algorithm>
#include <array>
#include <cmath>

QUrl DynamicSplashScreen::pictureFor(QSize screen)
{
    constexpr auto sizes =
        std::to_array<QSize>({{768, 1024}, {1024, 768}, {480, 810}, {720, 1280}, {810, 480}, {1280, 720}});
    const auto shape = [](QSize size) { return std::log(double(size.width()) / size.height()); };
    const QSize best = std::ranges::min(sizes, {}, [&](QSize size) { return std::abs(shape(size) - shape(screen)); });
    return QUrl(QString("qrc:/assets/splash%1x%2.png").arg(best.width()).arg(best.height()));
}
