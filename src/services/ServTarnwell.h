#pragma once

#include "SoapClient.h"
#include "valueObjects/Records.h"

struct GlobalLoginUser;

// The back office's operations. Each is called like a function, with its arguments by position:
//
//     service.GetLocations(companyLogin, workorderId).then(this, [this](const Reply &reply) { ... });
//
// While the device is known to be offline a call fails at once, so that nobody waits for a time-out in a dead zone.
class ServTarnwell
{
public:
    ServTarnwell(HttpClient &http, const GlobalLoginUser &user);
    Q_DISABLE_COPY_MOVE(ServTarnwell)

    template <size_t... ArgumentCounts>
    struct Operation
    {
        ServTarnwell *service;
        const char *name;
        const RecordType *reply = nullptr; // None for a text.

        template <typename... Values>
        CallToken operator()(const Values &...values) const
        {
            static_assert(((sizeof...(Values) == ArgumentCounts) || ...), "Wrong number of arguments");
            return service->call(name, {Argument(values)...}, reply);
        }
    };

    // Below, "company" is the company login and a day is "MM/DD/YYYY". The company does not always come first.

    // user name, password, company, IPAdress, UserAgentDevice, OS, manufacturer
    const Operation<7> LogintoTarnwell_v2{this, "LogintoTarnwell_v2", &records::NewBDLoginv2};
    const Operation<7> GetNewLoginID_v2{this, "GetNewLoginID_v2", &records::NewLoginID};
    // company, login id
    const Operation<2> UpdateLogin{this, "UpdateLogin"};
    // company, user name
    const Operation<2> ForgetPassGetQuestion{this, "ForgetPassGetQuestion", &records::SecretQuestion};
    const Operation<2> UpdatePassword{this, "UpdatePassword"};
    // company, modules, role ids, function names
    const Operation<4> GetPermissions{this, "GetPermissions", &records::PermissionsLst};
    // company, preference name
    const Operation<2> GetCompanyPreferences{this, "GetCompanyPreferences", &records::PreferenceLst};

    // user id, company, search text, role type, search-by choice
    const Operation<5> getFavorites_v2{this, "getFavorites_v2", &records::WCFavoritesLst};
    // company, user id, row id, source, entity or work order id
    const Operation<5> AddFavorite_v2{this, "AddFavorite_v2"};
    // company, user id, source, entity or work order id
    const Operation<4> RemoveFavorite_v2{this, "RemoveFavorite_v2"};
    // the queued rows, joined
    const Operation<1> RemoveFavoriteList{this, "RemoveFavoriteList"};
    const Operation<1> InsertMobileEventsList{this, "InsertMobileEventsList"};
    // company, login id, work order, event type, user id, recipient, number, status
    const Operation<8> InsertMobileEvents{this, "InsertMobileEvents"};

    // company
    const Operation<1> getWeather{this, "getWeather", &records::WeatherLst};
    const Operation<1> GetExpensesAccounts{this, "GetExpensesAccounts", &records::EAccountsLst};
    // company, user id
    const Operation<2> getExpenses_v2{this, "getExpenses_v2", &records::Expensesv2};
    const Operation<2> getEAuthorizations{this, "getEAuthorizations", &records::EAuthorizations};
    const Operation<2> GetCreditCards{this, "GetCreditCards", &records::CreditCardsLst};
    // company, entity id
    const Operation<2> GetCompanyProfile{this, "GetCompanyProfile", &records::CompanyLst};
    const Operation<2> GetCompanycontacts{this, "GetCompanycontacts", &records::CompanyContactLst};

    // company, work order
    const Operation<2> GetLocations{this, "GetLocations", &records::LocationLst};
    const Operation<2> GetResponsibles{this, "GetResponsibles", &records::ResponsibleLst};
    const Operation<2> GetCompaniesLst_v2{this, "GetCompaniesLst_v2", &records::CompaniesLstv2};
    const Operation<2> GetMilestoneLst{this, "GetMilestoneLst", &records::MilestoneLst};
    const Operation<2> GetProfileWo{this, "GetProfileWo", &records::WOProfile};
    const Operation<2> getRFI{this, "getRFI", &records::RFIs};
    const Operation<2> getSubmittals{this, "getSubmittals", &records::Submittals};
    const Operation<2> getPlansSpecs_v2{this, "getPlansSpecs_v2", &records::PlansSpecsv2};
    const Operation<2> getSchedule{this, "getSchedule", &records::Schedule};
    // work order, company
    const Operation<2> WoTeam{this, "WoTeam", &records::WoTeamLst};
    // company, work order, "00", ""
    const Operation<4> GetPunchList_v3{this, "GetPunchList_v3", &records::PunchList_v3};
    // company, work order, vendor id (for all scopes: the ids joined by ",")
    const Operation<3> GetScopeLst{this, "GetScopeLst", &records::ScopeLst};
    const Operation<3> GetAllScopeLst{this, "GetAllScopeLst", &records::ScopeAllLst};

    // company, work order, day, user id
    const Operation<4> getDataProgressReport{this, "getDataProgressReport", &records::DataPrgRprtLst};
    // work order, user id, day, company
    const Operation<4> getDailyReports_v4{this, "getDailyReports_v4", &records::DailyReportLstv4};
    // company, user id, day, work order
    const Operation<4> getObservations_v2{this, "getObservations_v2", &records::ObservationsLstv2};
    // company, day, work order
    const Operation<3> GetWeatherUpdate_v3{this, "GetWeatherUpdate_v3", &records::WeatherUpdateLstv3};
    // company, work order, day
    const Operation<3> getCensus_v2{this, "getCensus_v2", &records::CensusLstv2};
    // company, author id, day, work order
    const Operation<4> getCensusByAuthor{this, "getCensusByAuthor", &records::CensusLstv2};
    // work order, company, day
    const Operation<3> getPhotosDailyReport_v2{this, "getPhotosDailyReport_v2", &records::PhotosLstv2};

    // company, report id
    const Operation<2> GetWeatherUpdateNav{this, "GetWeatherUpdateNav", &records::WeatherUpdateNavLst};
    // report id, company
    const Operation<2> getCensus{this, "getCensus", &records::CensusLst};
    // report id, user id, company
    const Operation<3> getObservations{this, "getObservations", &records::ObservationsLst};
    // report id, work order, company
    const Operation<3> getPhotosDailyReport{this, "getPhotosDailyReport", &records::PhotosLst};
    // company, work order, user id, day, then either condition id, precipitation, high, low or "", ""
    const Operation<6, 8> saveDailyReportNav{this, "saveDailyReportNav"};
    // company, work order, user id, day, "", ""
    const Operation<6> saveDailyReport{this, "saveDailyReport"};
    // company, condition id, precipitation, high, low, report id
    const Operation<6> updateWeatherNav{this, "updateWeatherNav"};
    // user id, company, report id, team id, workers, hours, activity, scope id, rating, task id
    const Operation<10> SaveDailyReportWorkorder{this, "SaveDailyReportWorkorder"};
    // member type, company, line id, workers, hours, activity, scope id, rating, task id
    const Operation<9> UpdateDailyReportWorkorder{this, "UpdateDailyReportWorkorder"};
    // company, report id, section id, text
    const Operation<4> updateObservations{this, "updateObservations"};
    // company, work order, report id, description, "Yes" or "No", file name
    const Operation<6> updatePhoto{this, "updatePhoto"};
    // company, work order, report id, day, file name, description, day, size, extension, and maybe "Yes" or "No"
    const Operation<9, 10> saveDailyReportPhoto{this, "saveDailyReportPhoto"};

    // The sends of the record queues; their arguments stand in sync/RecordRoutes.cpp.
    const Operation<9> savePunchList_v3{this, "savePunchList_v3"};
    const Operation<17> updatePunchList_v3{this, "updatePunchList_v3"};
    const Operation<12> saveExpenses_v2{this, "saveExpenses_v2"};
    const Operation<9> saveProgressImg{this, "saveProgressImg"};
    const Operation<9> updateProgresImg{this, "updateProgresImg"};
    const Operation<9> saveWeather_v2{this, "saveWeather_v2"};
    const Operation<14> saveCensus{this, "saveCensus"};
    const Operation<7> updateObservations_v2{this, "updateObservations_v2"};
    // company, work order or user id, list of ids
    const Operation<3> UpdatePunchlisttoCommi{this, "UpdatePunchlisttoCommi"};
    const Operation<3> UpdateExpensestoCommi{this, "UpdateExpensestoCommi"};

    // Offered by the service, and called by no screen.
    const Operation<2> showWoDetail{this, "showWoDetail", &records::WoDetailLst};
    const Operation<4> GetNumberPunchList{this, "GetNumberPunchList", &records::NumberPunchLst};
    const Operation<3> getLastUpdatedSyncObjectId{this, "getLastUpdatedSyncObjectId"};

    // The one operation of the accounting service.
    CallToken QBO_Expenses_Multiple(const QStringList &expenseIds, const QString &userId, const QString &companyLogin);

private:
    CallToken call(const char *operation, const Arguments &arguments, const RecordType *reply);

    const GlobalLoginUser &m_user;
    SoapClient m_wsTarnwell;
    SoapClient m_twsacctrx;
};
