#pragma once

#include "Scope.h"
#include "valueObjects/Row.h"

#include <array>

// Every file that the application keeps. Devices in use hold files of these names, odd spelling included.

enum class Owner { User, Workorder };

struct DataFile
{
    Owner owner = Owner::User;
    const char *name = nullptr;

    StorePath folderIn(const Scope &scope) const;
    StorePath in(const Scope &scope) const { return folderIn(scope) / name; }
    explicit operator bool() const { return name != nullptr; }
};

namespace files {

inline constexpr DataFile favorites{Owner::User, "favorites.xml"};
inline constexpr DataFile conditions{Owner::User, "conditions.xml"};
inline constexpr DataFile expenses{Owner::User, "expenses.xml"};
inline constexpr DataFile eAuthorizations{Owner::User, "eAuthorizations.xml"};
inline constexpr DataFile accounts{Owner::User, "Accounts.xml"};
inline constexpr DataFile creditCards{Owner::User, "CreditCards.xml"};
inline constexpr DataFile observationsNav{Owner::User, "observationsNav.xml"};
inline constexpr DataFile contactEventsSync{Owner::User, "contactEventsSync.xml"};
inline constexpr DataFile unconfirmedCommits{Owner::User, "unconfirmedCommits.xml"};
inline constexpr DataFile favoritesSync{Owner::User, "favoritesSync.xml"};

inline constexpr DataFile locations{Owner::Workorder, "locations.xml"};
inline constexpr DataFile punchListResponsible{Owner::Workorder, "punchListResponsible.xml"};
inline constexpr DataFile punchList{Owner::Workorder, "punchList.xml"};
inline constexpr DataFile companies{Owner::Workorder, "companies.xml"};
inline constexpr DataFile milestones{Owner::Workorder, "milestones.xml"};
inline constexpr DataFile dailyprogress{Owner::Workorder, "dailyprogress.xml"};
inline constexpr DataFile observations{Owner::Workorder, "observations.xml"};
inline constexpr DataFile weather{Owner::Workorder, "weather.xml"};
inline constexpr DataFile census{Owner::Workorder, "census.xml"};
inline constexpr DataFile censusPhotos{Owner::Workorder, "censusPhotos.xml"};
inline constexpr DataFile censusPhotosFiltered{Owner::Workorder, "censusPhotosFiltered.xml"};
inline constexpr DataFile woprofile{Owner::Workorder, "woprofile.xml"};
inline constexpr DataFile teamServiceProviders{Owner::Workorder, "woteam_sp.xml"};
inline constexpr DataFile teamCustomers{Owner::Workorder, "woteam_cu.xml"};
inline constexpr DataFile teamOthers{Owner::Workorder, "woteam_ot.xml"};
inline constexpr DataFile teamVendors{Owner::Workorder, "woteam_ve.xml"};
inline constexpr DataFile teamThirdParties{Owner::Workorder, "woteam_tp.xml"};
inline constexpr DataFile rfis{Owner::Workorder, "RFI.xml"};
inline constexpr DataFile submittals{Owner::Workorder, "Submittals.xml"};
inline constexpr DataFile plansSpecs{Owner::Workorder, "PlansSpecs.xml"};
inline constexpr DataFile schedule{Owner::Workorder, "schedule.xml"};

// The scopes of one vendor's contract.
StorePath vendorScopes(const Scope &scope, const QString &vendorId);

// Holds the download markers of the company-wide lists.
inline constexpr auto generalFolder = "general";
// Holds the damaged files of work orders whose folders are gone.
inline constexpr auto setAsideFolder = "setAside";

} // namespace files

// A kind of record that is made or changed on the device, and the files through which it reaches the back office.
struct RecordKind
{
    DataFile data;
    const char *rowId;
    DataFile queue;
    const char *entryId;
    DataFile pictureQueue = {};
    const char *pictureFolder = nullptr;

    StorePath picture(const Scope &scope, const QString &fileName) const;
    // The values by which to find the row that a queue entry names.
    Row rowKey(const Row &entry) const;
};

namespace kinds {

inline constexpr RecordKind punchItems{
    .data = files::punchList,
    .rowId = "WorkorderPunchID",
    .queue = {Owner::Workorder, "punchListPending.xml"},
    .entryId = "LocalPunchId",
    .pictureQueue = {Owner::Workorder, "punchImgListPending.xml"},
    .pictureFolder = "punchListImg",
};
inline constexpr RecordKind expenses{
    .data = files::expenses,
    .rowId = "ExpenseUniqueID",
    .queue = {Owner::User, "expensesPending.xml"},
    .entryId = "localEAId",
    .pictureQueue = {Owner::User, "expensesImgListPending.xml"},
    .pictureFolder = "expensesImg",
};
inline constexpr RecordKind photos{
    .data = files::censusPhotos,
    .rowId = "UploadID",
    .queue = {Owner::Workorder, "censusListPending.xml"},
    .entryId = "LocalImgId",
    .pictureQueue = {Owner::Workorder, "censusImgListPending.xml"},
    .pictureFolder = "dailProgressImg",
};
inline constexpr RecordKind weather{
    .data = files::weather,
    .rowId = "weatherID",
    .queue = {Owner::Workorder, "weatherPending.xml"},
    .entryId = "LocalweatherId",
};
inline constexpr RecordKind census{
    .data = files::census,
    .rowId = "UniqueID",
    .queue = {Owner::Workorder, "censusPending.xml"},
    .entryId = "LocalcensusId",
};
// Observations have no id of their own: a row is one author's text for one section on one day.
inline constexpr RecordKind observations{
    .data = files::observations,
    .rowId = "IdDRptShortDesc",
    .queue = {Owner::Workorder, "obsPending.xml"},
    .entryId = "LocalobsId",
};

} // namespace kinds

// The files of a report's sections, and the field that dates their rows.
struct ReportSection
{
    const RecordKind *kind;
    const char *dateField;
};

namespace sections {
inline constexpr ReportSection weather{&kinds::weather, "DateIssued"};
inline constexpr ReportSection census{&kinds::census, "CensusDate"};
inline constexpr ReportSection observations{&kinds::observations, "DateSubmitted"};
inline constexpr ReportSection photos{&kinds::photos, "DateCreated"};
inline constexpr std::array all{weather, census, observations, photos};
} // namespace sections
