#pragma once

#include "backoffice/BackOffice.h"

class Device;

// Replies such as a careless or a malicious back office could send: empty, very long, markup, paths, control
// characters and scripts other than Latin, in every field of every record.
namespace hostile {

enum class Ids {
    Kept,    // what the walks find their way by stays as it was, so that they reach every screen
    Hostile, // ids and picture names of work orders, items, reports and pictures too
};

// Each value goes the same way in every reply; another round gives each field other values.
demo::BackOffice::ReplyFilter filter(Ids ids, int round = 0);
// The ids that stand for paths, or that no file can be named.
const QStringList &ids();

// Every text from outside is shown as plain text, and every control lies across the window, not beyond it.
void checkShown(Device &device);
// Nothing was written outside the data folder, and no file in it is named from a part of a hostile path.
void checkStored(Device &device);

} // namespace hostile
