#include "SyncHistory.h"

namespace {
constexpr auto markerFile = "synchistory.xml";
}

void SyncHistory::setValue(Change &change, const StorePath &folder, const QString &key, const QString &value)
{
    const Row marker{{key, value}};
    if (!change.updateFirst(folder / markerFile, {}, marker))
        change.append(folder / markerFile, marker);
}

QString SyncHistory::getValue(LocalXMLOperations &store, const StorePath &folder, const QString &key)
{
    const QString value = store.readXMLFileToACollection(folder / markerFile).value(0)[key];
    return value == "false" ? QString() : value;
}
