#pragma once

#include "LocalXMLOperations.h"

// Download markers: one small file per folder that notes which lists have been downloaded into it.
namespace SyncHistory {

void setValue(Change &change, const StorePath &folder, const QString &key, const QString &value);
QString getValue(LocalXMLOperations &store, const StorePath &folder, const QString &key);

} // namespace SyncHistory
