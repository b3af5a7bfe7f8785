#pragma once

#include "sync/Download.h"
#include "sync/Synchroniser.h"

// Adding and removing a favourite, at the back office and in the files. Both go on when the user leaves the list, and
// end in a fault when the favourites on the device are as they were.
namespace favorites {

bool isCompany(const Row &row);

// Leaves out the favourites whose removal the back office may not have had yet. The search-by value goes as the list
// was given it.
Download download(const GlobalLoginUser &signedIn, const Scope &user, const QString &searchBy);

// Online only.
CallToken add(Synchroniser &sync, const Scope &user, const Row &row);
// First deletes a work order's folder, whatever it holds. A removal that the back office does not get is queued.
CallToken remove(Synchroniser &sync, const Scope &user, const Row &row);

} // namespace favorites
