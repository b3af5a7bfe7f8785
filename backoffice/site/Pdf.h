#pragma once

#include <QByteArray>
#include <QStringList>

namespace demo {

// A framed sheet with a title and a few lines. Written by hand, because QPdfWriter needs fonts and so a GUI
// application.
QByteArray onePagePdf(const QString &title, const QStringList &lines);

} // namespace demo
