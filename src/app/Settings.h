#pragma once

#include "platform/Status.h"
#include "session/Addresses.h"

// Reads the deployment's addresses from an INI file, which the README describes. A server given beside it takes the
// place of the file's service site, and stands in for the addresses that the file leaves out; the file is then
// optional.
Status readSettings(const QString &fileName, const QString &server, Addresses &addresses);
