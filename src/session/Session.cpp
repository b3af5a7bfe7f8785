#include "Session.h"

Session::Session(const Addresses &addresses)
    : user{addresses}
{
}

void Session::signIn(const Row &reply, const QString &companyLogin)
{
    permissions = {};
    workorder = {};
    company = {};
    details = {};

    user.CompanyLogin = companyLogin;
    user.LoginID = reply["LoginID"];
    user.UserID = reply["UserID"];
    user.LastName = reply["LastName"];
    user.FirstName = reply["FirstName"];
    user.EntityName = reply["EntityName"];
    user.RolesID = reply["RolesID"];
    user.RolesType = reply["RolesType"];
    user.MessageVisible.clear();
    takeServerSettings(reply);
}

void Session::takeServerSettings(const Row &reply)
{
    user.MessageType = reply["MessageType"];
    user.NumberVersion = reply["NumberVersion"];
    user.CustomeMessage = reply["CustomeMessage"];
    user.LanguageCode = reply["LanguageCode"];
    user.DatePattern = reply["DatePattern"];
    user.CurrencySymbol = reply["CurrencySymbol"];
    user.WeatherUM = reply["WeatherUM"];
    user.UserLoginEntityID = reply["EntityID"];
}

void Session::setOnline(bool online)
{
    if (std::exchange(user.isOnline, online) != online)
        emit onlineChanged(online);
}
