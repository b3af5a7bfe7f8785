#pragma once

#include "sync/SyncEnvironment.h"

// Deals with the first work-order folder that is no longer a favourite's. It is deleted, unless it holds unsent data:
// then its id is returned, for the user to be asked.
QString cleanUpFormerFavorite(SyncEnvironment &environment, const Scope &user);
