#pragma once

#include <QElapsedTimer>

#include <functional>

struct Comparison
{
    double ours = 0;
    double baseline = 0;
};

using Measurement = std::function<double()>;

// The medians of two measurements that take turns, so that whatever else the machine does strikes both alike. A first
// round warms both up and is not counted.
Comparison sideBySide(int rounds, const Measurement &ours, const Measurement &baseline);

double millisecondsOf(const std::function<void()> &work);
// Runs the event loop until the condition holds.
void runUntil(const std::function<bool()> &condition);
double residentMegabytes(qint64 process);
// A figure is worth nothing unless the work was really done.
void require(bool condition, const char *what);
