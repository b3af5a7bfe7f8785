/*
 * Names the reply record types and, for each, its fields in one string separated by spaces. The
 * operation lists point at these constants, while handlers fill rows under the same field names,
 * so a name changed here must change in the handler or the stored table too. Where a list spans
 * several literals, the compiler joins them with nothing between, so each part but the last must
 * end in a space: without it "RolesID " and "RolesType" would become one name.
 */
#pragma once

#include "backoffice/soap/Service.h"

// The records that the service sends, spelt as it spells them. The application keeps a table of its own on purpose:
// were it shared, a mistake in it would cancel out.
namespace demo::records {

// clang-format off
inline constexpr RecordType NewBDLoginv2{"NewBDLoginv2",
    "Validate MessageType NumberVersion CustomeMessage LoginID UserID LastName FirstName EntityName RolesID "
    "RolesType LanguageCode DatePattern CurrencySymbol WeatherUM EntityID",
    "LoginID UserID"};
// There is no Validate field here, so a refused sign-in shows in LoginID, which signInAgain then
// sets to "none".
inline constexpr RecordType NewLoginIDv2{"NewLoginIDv2",
    "LoginID NumberVersion CustomeMessage MessageType LanguageCode DatePattern CurrencySymbol WeatherUM EntityID"};
inline constexpr RecordType SecretQuestionLst{"SecretQuestionLst", "SecretQuestion SecretAnswer EmailAddress"};
// One row stands for one granted function; a function that is refused has no row.
inline constexpr RecordType PermissionsLst{"PermissionsLst", "FunctionName"};
inline constexpr RecordType PreferenceLst{"PreferenceLst", "CompanyPreferenceID PreferenceName CompanyPreferenceValue"};

inline constexpr RecordType WCFavoritesLst{"WCFavoritesLst", "ID Status Title Favorite Source EntityID"};
inline constexpr RecordType WoDetailLst{"WoDetailLst", "WorkorderID WorkorderStatus ProjectTitle"};
inline constexpr RecordType WOProfile{"WOProfile",
    "EntityName CustomerFacilityID CustomerFacility ProjectTitle CustomerUserName CustomerName PMName WorkLocation "
    "LocationAddress LocationCitynme LocationState LocationZipcde RegionLegalName"};
inline constexpr RecordType WoTeamLst{"WoTeamLst",
    "UserID FirstName LastName TeamMemberType OfficeNumber FaxNumber MobileNumber OtherNumber EmailAddress Address "
    "City State PostalCode PositionEntity",
    "UserID"};
inline constexpr RecordType CompanyLst{"CompanyLst",
    "EntityName ShortName Address City StateOrProvince ZipCode Country PhoneNumber OtherNumber FaxNumber Status "
    "EntityWebPage StatusVerification"};
inline constexpr RecordType CompanyContactLst{"CompanyContactLst",
    "UserID FirstName LastName Title EmailAddress PhoneNumber FaxNumber Mobile Status RegionName "
    "ContactNotificationStatus"};
inline constexpr RecordType RFIs{"RFIs",
    "UniqueDialogID DialogDocumentShortName DialogDocumentName DialogID DialogSubject DateSubmitted DialogStatus "
    "DialogDocumentID"};
inline constexpr RecordType Submittals{"Submittals",
    "DeliverableUniqueID WorkorderID WorkorderMod ProjectTitle Subject UploadsFolder DeliverableAttachment1 "
    "UploadsFolder2 DeliverableAttachment2 DeliverableStatus DelTransReturnedStatus"};
inline constexpr RecordType PlansSpecsv2{"PlansSpecsv2",
    "SpecID WorkorderID WorkorderMod WorkorderStatus ProjectTitle SpecName SpecDate SpecVersion FileName "
    "UploadsFolder WoAddendumNumber EntityName ModSpec header"};
inline constexpr RecordType Schedule{"Schedule",
    "Attachment ScheduleDate ScheduleName ScheduleDescription UploadsFolder"};

// The two image status fields start in addItem: the before image as "pending" or "none", the after
// image as "none".
inline constexpr RecordType PunchList_v3{"PunchList_v3",
    "WBS WorkorderPunchID PunchNumber WorkorderAreaID LocationName PunchDescription PunchBeforeImage UserID Author "
    "EntityID Responsible ResponsibleFull PunchRequiredDate PunchAfterImage PunchCompletedDate PunchRemarks "
    "PunchApprovedDate PunchApprovedBy PunchApproved PunchApprovedUserID PunchNotes TransmittionLogNotes Status "
    "IsConfidential BeforeImageStatus AfterImageStatus"};
// The last five fields are the stages that stageOf returns, with counts written as text. Renaming
// one means changing stageOf and the list in countsByLocation as well.
inline constexpr RecordType NumberPunchLst{"NumberPunchLst",
    "WorkorderAreaID Location JustCreated Pending Completed Approved Cancelled"};
inline constexpr RecordType LocationLst{"LocationLst", "WorkorderAreaID LocationName WBS"};
inline constexpr RecordType ResponsibleLst{"ResponsibleLst", "EntityID Responsible"};

// AttachmentStatus is set to "pending" by saveExpense, and ExpenseStatus is the field that a
// commit moves from Draft to Committed.
inline constexpr RecordType Expensesv2{"Expensesv2",
    "ExpenseUniqueID BuyoutID PayCodeID PayCodeDescription CreditCardDescription OpenAccountID ExpenseDate "
    "Workorder ExpenseDescription ExpenseAmount ExpenseAttachment ExpenseStatus WorkorderMod ExpensePaidBy "
    "AttachmentStatus"};
inline constexpr RecordType EAuthorizations{"EAuthorizations",
    "BuyoutID OrdNum EA_Reference EA_Subject EA_Balance ProjectTitle"};
inline constexpr RecordType EAccountsLst{"EAccountsLst", "PayCodeID PayCodeDescription AliasAux"};
// Rows come from paidByChoices, which puts the cards without a user before those of the user who
// asks.
inline constexpr RecordType CreditCardsLst{"CreditCardsLst", "ID Description"};

// The reply has one row even when there is no report yet; ProgressReportID is then "0".
inline constexpr RecordType DataPrgRprtLst{"DataPrgRprtLst", "ProgressReportID ObsRolesID DialogStatus WoTeam"};
// The weather fields, Precipitation and the three counts are worked out by summarised for each
// reply, from the sections of the report.
inline constexpr RecordType DailyReportLstv4{"DailyReportLstv4",
    "DailyReportID AuthorID WorkorderID WorkorderMod DateSubmitted Author UserID DialogStatus IssuedBy "
    "WeatherCondition WeatherTemperature IsConfidential Precipitation CensusCount ObsCount PhotoCount"};
inline constexpr RecordType WeatherLst{"WeatherLst", "WCID WCName WCImage"};
inline constexpr RecordType WeatherUpdateLstv3{"WeatherUpdateLstv3",
    "UserID DateIssued weatherID WeatherCondition WCID WeatherPrecipitation WeatherTemperatureHigh "
    "WeatherTemperatureLow"};
// Holds stored weather under other names, which the weather aliases of the reading operations
// supply. WCID has the same name in both and needs no alias.
inline constexpr RecordType WeatherUpdateNavLst{"WeatherUpdateNavLst",
    "WCName WCID WCTemperatureHigh WCTemperatureLow WCPrecipitation"};
// Answers for a single report, whose user and day the caller has already settled by its id.
inline constexpr RecordType CensusLst{"CensusLst",
    "UniqueDialogID NumWorkers WorkersNumHours WorkersStatus WorkersActivity WorkersRating BuyoutID TO_Mod "
    "UniqueSchedLineID Milestones QualificationGrade EntityName UniqueID TeamID TeamMemberType VendorID "
    "VendorRating"};
// The fields of CensusLst preceded by UserID and CensusDate, since a reply for a whole day can mix
// the lines of several users.
inline constexpr RecordType CensusLstv2{"CensusLstv2",
    "UserID CensusDate UniqueDialogID NumWorkers WorkersNumHours WorkersStatus WorkersActivity WorkersRating "
    "BuyoutID TO_Mod UniqueSchedLineID Milestones QualificationGrade EntityName UniqueID TeamID TeamMemberType "
    "VendorID VendorRating"};
inline constexpr RecordType CompaniesLstv2{"CompaniesLstv2", "TeamID EntityName TeamMemberType Vendor ScopeTotal"};
// The lower-case workorderid differs from the stored WorkorderID, so the scopes handler adds a
// copy under this name.
inline constexpr RecordType ScopeLst{"ScopeLst", "buyoutid workorderid Ordnum TO_Mod"};
// The same handler fills this type and ScopeLst. The extra vendorid tells rows apart when several
// vendors are asked for at once.
inline constexpr RecordType ScopeAllLst{"ScopeAllLst", "buyoutid workorderid Ordnum TO_Mod vendorid"};
inline constexpr RecordType MilestoneLst{"MilestoneLst", "UniqueSchedLineID SchedLineName"};
// IdDRptShortDesc identifies the section and is what links its heading to the text in ContentDesc.
// A section with no text yet is still sent.
inline constexpr RecordType ObservationsLst{"ObservationsLst",
    "IdDRptShortDesc DRptDesc IsConfidential DisplayOrder StringRoles ContentDesc"};
// Adds the day and the user, because observationsOfDay joins the sections of several reports in
// one list.
inline constexpr RecordType ObservationsLstv2{"ObservationsLstv2",
    "IdDRptShortDesc DRptDesc IsConfidential DisplayOrder StringRoles ContentDesc DateSubmitted UserID"};
// SourceID and FileDate are filled from the stored UploadID and DateCreated through the photo
// aliases.
inline constexpr RecordType PhotosLst{"PhotosLst",
    "SourceID FileName FileDescription FileDate FileSize FileExtenssion Confidential"};
// Uses the stored names, so these rows need no aliases.
inline constexpr RecordType PhotosLstv2{"PhotosLstv2",
    "UploadID DateCreated UserID WorkorderID FileName FileDescription FileSize FileExtenssion Confidential"};
// clang-format on

} // namespace demo::records
