#pragma once

#include "DownloadMerge.h"
#include "SyncEnvironment.h"
#include "services/CallToken.h"

// A list that comes from the service and is kept in a file.
struct Download
{
    StorePath file;
    std::function<CallToken(ServTarnwell &)> request;
    // Called when the request is made; gives what writes the reply. Without it the reply replaces the file.
    using Writer = std::function<void(Change &, const Rows &reply)>;
    std::function<Writer(LocalXMLOperations &)> prepare;
    // Whether a reply that holds no list at all leaves the file as it is; otherwise it counts as an empty list.
    bool onlyLists = false;

    // For the files whose rows the device changes: see DownloadMerge. The placeholder stands in for an empty reply.
    Download &merging(const RecordKind &kind, const Scope &scope, const DownloadMerge::RowTest &keep = {},
                      const Row &placeholder = {});
    // Writes more in the same change, after the rest.
    Download &alsoWriting(const Writer &more);
    // Lets a reply without a list leave the file as it is.
    Download &onlyReplacedByLists();

    // Whether the file is there, and not just begun on the device.
    bool isStored(const LocalXMLOperations &store) const;

    // The reply is stored whether or not anybody still waits for it. The token ends after that, with the rows as they
    // came, and with a fault also when they could not be stored: one marked unstored, whose message has been shown.
    CallToken start(SyncEnvironment &environment) const;
};

// Adds a row made on the device to a list. Should that begin the file, it is still downloaded when it is next needed.
void appendToList(Change &change, const StorePath &file, const Row &row);

// The lists that more than one screen downloads.
namespace downloads {

Download conditions(const Scope &scope);
Download expenses(const Scope &scope);
Download eAuthorizations(const Scope &scope);
Download accounts(const Scope &scope);
Download creditCards(const Scope &scope);

Download locations(const Scope &scope);
Download responsibles(const Scope &scope);
Download punchList(const Scope &scope);
Download companies(const Scope &scope);
// One file for each of the companies that is a vendor with scopes; a reply without any gives the file of no vendor,
// without rows. The census pickers write the files in their own way.
Download allScopes(const Scope &scope, const Rows &companies);
Download milestones(const Scope &scope);
// The scopes of one vendor.
Download vendorScopes(const Scope &scope, const QString &vendorId);

// The day's reports take the place of the file, also when there are none; a reply without a list leaves it. A local
// Draft report stays while rows of its day wait to be sent and the reply has no report of its author and day.
Download dailyReports(const Scope &scope, const QString &day);
// When a work order is opened, an empty reply leaves the file as it is.
Download dailyReportsOnOpening(const Scope &scope, const QString &day);
// These two keep the old rows that the reply does not hold.
Download observations(const Scope &scope, const QString &day);
Download census(const Scope &scope, const QString &day);
// The observation sections list's: the reply takes the place of every row but those that wait to be sent.
Download observationsReplacing(const Scope &scope, const QString &day);
// One report's census lines, which take the place of its old ones. The lines of other reports stay, before them, and
// the report's lines that wait to be sent come last.
Download censusByAuthor(const Scope &scope, const QString &authorId, const QString &day, const QString &userId);
Download weather(const Scope &scope, const QString &day);
Download photos(const Scope &scope, const QString &day);
// When a work order is opened, an empty reply leaves a placeholder row where the photos would be.
Download photosOnOpening(const Scope &scope, const QString &day);

} // namespace downloads
