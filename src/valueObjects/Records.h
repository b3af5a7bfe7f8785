/*
 * Holds the field names of the service's record types as constants, which RecordType's methods
 * split at blanks to build and fill rows. Adjacent literals are joined as they stand, so a line
 * that is continued must end in a blank, or two names would run into one. Names within a type must
 * differ, as Row requires. Lookup is exact, case included, so a changed letter makes a field read
 * as empty. A type without a second list has no integer fields, and all its fields start unset.
 */
#pragma once

#include "RecordType.h"

// The records that the back office returns. The field names are the service's own, and reach the local files as they
// are: their spelling is not ours to mend.
namespace records {

// Sign-in, rights and the report context

inline constexpr RecordType NewBDLoginv2{
    "Validate MessageType NumberVersion CustomeMessage LoginID UserID LastName FirstName EntityName RolesID RolesType "
    "LanguageCode DatePattern CurrencySymbol WeatherUM EntityID",
    "LoginID UserID"};
// The answer to a re-login. Its LoginID is a text, "none" for a refusal.
inline constexpr RecordType NewLoginID{
    "LoginID NumberVersion CustomeMessage MessageType LanguageCode DatePattern CurrencySymbol WeatherUM EntityID"};
inline constexpr RecordType SecretQuestion{"SecretQuestion SecretAnswer EmailAddress"};
inline constexpr RecordType PermissionsLst{"FunctionName"};
inline constexpr RecordType PreferenceLst{"CompanyPreferenceID PreferenceName CompanyPreferenceValue"};
inline constexpr RecordType DataPrgRprtLst{"ProgressReportID ObsRolesID DialogStatus WoTeam"};

// Work orders

inline constexpr RecordType WCFavoritesLst{"ID Status Title Favorite Source EntityID"};
inline constexpr RecordType WoDetailLst{"WorkorderID WorkorderStatus ProjectTitle"};
// None of these is listed as an integer, so before a reply they read as the empty text, not as
// "0".
inline constexpr RecordType NumberPunchLst{"WorkorderAreaID Location JustCreated Pending Completed Approved Cancelled"};

// Punch list

inline constexpr RecordType PunchList_v3{
    "WBS WorkorderPunchID PunchNumber WorkorderAreaID LocationName PunchDescription PunchBeforeImage UserID Author "
    "EntityID Responsible ResponsibleFull PunchRequiredDate PunchAfterImage PunchCompletedDate PunchRemarks "
    "PunchApprovedDate PunchApprovedBy PunchApproved PunchApprovedUserID PunchNotes TransmittionLogNotes Status "
    "IsConfidential BeforeImageStatus AfterImageStatus"};
// All three names also occur in PunchList_v3, so setting a location row into a punch item replaces
// its fields in place. A name changed on one side only would be appended as a new field instead.
inline constexpr RecordType LocationLst{"WorkorderAreaID LocationName WBS"};
inline constexpr RecordType ResponsibleLst{"EntityID Responsible"};

// Expenses

inline constexpr RecordType Expensesv2{
    "ExpenseUniqueID BuyoutID PayCodeID PayCodeDescription CreditCardDescription OpenAccountID ExpenseDate Workorder "
    "ExpenseDescription ExpenseAmount ExpenseAttachment ExpenseStatus WorkorderMod ExpensePaidBy AttachmentStatus"};
// Only BuyoutID is shared with Expensesv2, and it is the field sendExpense reads.
inline constexpr RecordType EAuthorizations{"BuyoutID OrdNum EA_Reference EA_Subject EA_Balance ProjectTitle"};
// The first two names match those of Expensesv2, but AliasAux does not, so setting a whole row of
// this type into an expense would add a field to it.
inline constexpr RecordType EAccountsLst{"PayCodeID PayCodeDescription AliasAux"};
// Shares no name with Expensesv2: Description has to be copied by hand to reach
// CreditCardDescription.
inline constexpr RecordType CreditCardsLst{"ID Description"};

// Weather

inline constexpr RecordType WeatherLst{"WCID WCName WCImage"};
// Holds each field that sendWeather reads from its row.
inline constexpr RecordType WeatherUpdateLstv3{
    "UserID DateIssued weatherID WeatherCondition WCID WeatherPrecipitation WeatherTemperatureHigh "
    "WeatherTemperatureLow"};
// Temperatures and precipitation have other names here than in WeatherUpdateLstv3. Only WCID
// carries over by name, so sendWeather would read the rest as empty from such a row.
inline constexpr RecordType WeatherUpdateNavLst{"WCName WCID WCTemperatureHigh WCTemperatureLow WCPrecipitation"};

// Census

inline constexpr RecordType CensusLstv2{
    "UserID CensusDate UniqueDialogID NumWorkers WorkersNumHours WorkersStatus WorkersActivity WorkersRating BuyoutID "
    "TO_Mod UniqueSchedLineID Milestones QualificationGrade EntityName UniqueID TeamID TeamMemberType VendorID "
    "VendorRating"};
// CensusLstv2 without UserID and CensusDate. sendCensus reads both, so they must be added with
// Row::set before such a row is queued; setField passes over names the record lacks.
inline constexpr RecordType CensusLst{
    "UniqueDialogID NumWorkers WorkersNumHours WorkersStatus WorkersActivity WorkersRating BuyoutID TO_Mod "
    "UniqueSchedLineID Milestones QualificationGrade EntityName UniqueID TeamID TeamMemberType VendorID VendorRating"};
// TeamID, EntityName and TeamMemberType match the census types, while Vendor is not their
// VendorID.
inline constexpr RecordType CompaniesLstv2{"TeamID EntityName TeamMemberType Vendor ScopeTotal"};
// The lower-case names matter: row["BuyoutID"] finds nothing in a record of this type, though the
// census and expense types spell it that way.
inline constexpr RecordType ScopeAllLst{"buyoutid workorderid Ordnum TO_Mod vendorid"};
inline constexpr RecordType ScopeLst{"buyoutid workorderid Ordnum TO_Mod"};
inline constexpr RecordType MilestoneLst{"UniqueSchedLineID SchedLineName"};

// Daily reports, observations and photos

inline constexpr RecordType DailyReportLstv4{
    "DailyReportID AuthorID WorkorderID WorkorderMod DateSubmitted Author UserID DialogStatus IssuedBy "
    "WeatherCondition WeatherTemperature IsConfidential Precipitation CensusCount ObsCount PhotoCount"};
inline constexpr RecordType ObservationsLstv2{
    "IdDRptShortDesc DRptDesc IsConfidential DisplayOrder StringRoles ContentDesc DateSubmitted UserID"};
// Lacks the DateSubmitted and UserID of ObservationsLstv2. sendObservation needs the first from
// the row, and takes the user from the scope.
inline constexpr RecordType ObservationsLst{
    "IdDRptShortDesc DRptDesc IsConfidential DisplayOrder StringRoles ContentDesc"};
// Has all the fields that sendPhoto reads, for a new photo as for a changed one.
inline constexpr RecordType PhotosLstv2{
    "UploadID DateCreated UserID WorkorderID FileName FileDescription FileSize FileExtenssion Confidential"};
// SourceID and FileDate stand where PhotosLstv2 has UploadID and DateCreated, and there is no user
// or work order, so sendPhoto would find those fields empty.
inline constexpr RecordType PhotosLst{
    "SourceID FileName FileDescription FileDate FileSize FileExtenssion Confidential"};

// Profiles and people

inline constexpr RecordType WOProfile{
    "EntityName CustomerFacilityID CustomerFacility ProjectTitle CustomerUserName CustomerName PMName WorkLocation "
    "LocationAddress LocationCitynme LocationState LocationZipcde RegionLegalName"};
// UserID is an integer here, so it starts as "0" and a reply's "0012" is stored as "12".
inline constexpr RecordType WoTeamLst{
    "UserID FirstName LastName TeamMemberType OfficeNumber FaxNumber MobileNumber OtherNumber EmailAddress Address "
    "City State PostalCode PositionEntity",
    "UserID"};
inline constexpr RecordType CompanyLst{
    "EntityName ShortName Address City StateOrProvince ZipCode Country PhoneNumber OtherNumber FaxNumber Status "
    "EntityWebPage StatusVerification"};
// UserID is not listed as an integer, unlike in WoTeamLst: it starts unset, and a reply's text is
// kept as it came.
inline constexpr RecordType CompanyContactLst{
    "UserID FirstName LastName Title EmailAddress PhoneNumber FaxNumber Mobile Status RegionName "
    "ContactNotificationStatus"};

// Project documents

inline constexpr RecordType RFIs{
    "UniqueDialogID DialogDocumentShortName DialogDocumentName DialogID DialogSubject DateSubmitted DialogStatus "
    "DialogDocumentID"};
inline constexpr RecordType Submittals{
    "DeliverableUniqueID WorkorderID WorkorderMod ProjectTitle Subject UploadsFolder DeliverableAttachment1 "
    "UploadsFolder2 DeliverableAttachment2 DeliverableStatus DelTransReturnedStatus"};
inline constexpr RecordType PlansSpecsv2{
    "SpecID WorkorderID WorkorderMod WorkorderStatus ProjectTitle SpecName SpecDate SpecVersion FileName "
    "UploadsFolder WoAddendumNumber EntityName ModSpec header"};
inline constexpr RecordType Schedule{"Attachment ScheduleDate ScheduleName ScheduleDescription UploadsFolder"};

} // namespace records
