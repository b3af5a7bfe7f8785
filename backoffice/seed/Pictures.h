#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

// A JPEG for a seeded attachment. The file name chooses the scene ("tile-", "wall-", "receipt-", else the site), shows
// the damage ("-before"), and varies the details by its number. Only shapes are painted, so no fonts are needed.
QByteArray paintPicture(const QString &name);

} // namespace demo
