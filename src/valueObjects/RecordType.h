#pragma once

#include "Row.h"

#include <QStringList>

// One of the service's record types: its field names, parted by blanks.
struct RecordType
{
    const char *fields;
    const char *integerFields = ""; // Those of the fields that the service declares as integers.

    QStringList fieldNames() const;

    // A record as it is before a reply has filled it: texts unset, integers 0.
    Row unsetRecord() const;
    // A row made on the device, with every field empty.
    Row emptyRow() const;
    // Takes a value from a reply. A name that is no field of this type is passed over.
    void setField(Row &record, const QString &name, const QString &text) const;
};
