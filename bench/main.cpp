#include "Figures.h"

#include <QGuiApplication>

#include <array>
#include <cstdio>

namespace {

struct Figure
{
    const char *name;
    Comparison (*measure)();
    const char *unit;
    double limit;
};

constexpr auto figures = std::to_array<Figure>({
    // First, before the others have left free memory in the process for it to grow into unseen.
    {"navigation-memory", navigationMemory, "MB", 1.1},
    {"store-read", storeRead, "ms", 2.0},
    {"store-write", storeWrite, "ms", 1.0},
    {"startup", startup, "ms", 2.5},
    {"startup-memory", startupMemory, "MB", 2.0},
    {"queue-drain", queueDrain, "ms", 1.5},
    {"picture-save", pictureSave, "ms", 1.2},
    {"picture-stall", pictureStall, "ms", 1.0},
    {"list-open", listOpen, "ms", 2.0},
});

} // namespace

// Prints "name ratio limit" for every figure, or for those named. Fails when one is over its limit.
int main(int argc, char *argv[])
{
    const QGuiApplication gui(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);

    bool withinLimits = true;
    for (const Figure &figure : figures) {
        if (!wanted.isEmpty() && !wanted.contains(figure.name))
            continue;
        const auto [ours, baseline] = figure.measure();
        std::fprintf(stderr, "  (%.1f %s against %.1f)\n", ours, figure.unit, baseline);
        std::printf("%s %.2f %.1f\n", figure.name, ours / baseline, figure.limit);
        std::fflush(stdout);
        withinLimits &= ours / baseline <= figure.limit;
    }
    return withinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
