#pragma once

#include "sync/SyncEnvironment.h"

// Deletes the folder of a work order that is no longer a favourite. The open work order is then open no more, so that
// nothing leads to its screens, whose downloads would make its folder again.
void deleteFormerFavorite(SyncEnvironment &environment, const Scope &workorder);

// Deals with the first work-order folder that is no longer a favourite's. It is deleted, unless it holds unsent data:
// then its id is returned, for the user to be asked.
QString cleanUpFormerFavorite(SyncEnvironment &environment, const Scope &user);
