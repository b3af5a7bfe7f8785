#include "Catalogue.h"

StorePath DataFile::folderIn(const Scope &scope) const
{
    return owner == Owner::User ? scope.DataSourcePath() : scope.workorderFolder();
}

StorePath files::vendorScopes(const Scope &scope, const QString &vendorId)
{
    return scope.workorderFolder() / ("scope" + vendorId + ".xml");
}

StorePath RecordKind::picture(const Scope &scope, const QString &fileName) const
{
    return data.folderIn(scope) / pictureFolder / fileName;
}

Row RecordKind::rowKey(const Row &entry) const
{
    Row key{{rowId, entry[entryId]}};
    if (this == &kinds::observations) {
        key.set("UserID", entry["UserID"]);
        if (const QString day = entry["DateSubmitted"]; !day.isEmpty())
            key.set("DateSubmitted", day);
    }
    return key;
}
