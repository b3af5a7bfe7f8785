#pragma once

#include <QSizeF>
#include <QString>

// Scale factors for fitting a picture into a frame.
namespace ResizeMath {

inline constexpr auto METHOD_PAN_AND_SCAN = "panAndScan"; // Covers the frame; what overflows is cut.
inline constexpr auto METHOD_LETTERBOX = "letterbox";     // Fits inside the frame, with margins.
inline constexpr auto METHOD_RAW = "raw";                 // Stretches to the frame.

QString fixMethod(const QString &method);
QSizeF scale(QSizeF size, QSizeF target, const QString &method, bool enlarge = true);
QSizeF newDimensions(QSizeF size, QSizeF target, const QString &method, bool enlarge = true);

} // namespace ResizeMath
