#pragma once

#include "store/Catalogue.h"
#include "store/Change.h"

// How the pictures of one kind of record are uploaded.
struct PictureRoute
{
    const RecordKind &kind;
    const char *uploadType;
    // The record's fields that follow the common ones in the upload's status text.
    QStringList statusFields;
    // Note in the record what has become of the picture that the queue entry names.
    void (*markUploaded)(Change &change, const Scope &scope, const Row &entry);
    void (*markLost)(Change &change, const Scope &scope, const Row &entry);
};

namespace routes {
extern const PictureRoute punchPictures, receipts, reportPictures;
}
