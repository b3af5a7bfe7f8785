#include "Session.h"

namespace {

QString decimalText(const QString &number)
{
    bool isNumber = false;
    const qlonglong value = number.trimmed().toLongLong(&isNumber);
    return isNumber ? QString::number(value) : number;
}

} // namespace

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
    passwordOwed = false;

    user.CompanyLogin = companyLogin;
    // Both are numbers, and the user id names the user's folder: "0101" is user 101.
    user.LoginID = decimalText(reply["LoginID"]);
    user.UserID = decimalText(reply["UserID"]);
    user.LastName = reply["LastName"];
    user.FirstName = reply["FirstName"];
    user.EntityName = reply["EntityName"];
    user.RolesID = reply["RolesID"];
    user.RolesType = reply["RolesType"];
    // MessageVisible stays: the one-time notice, once closed, waits for the next start.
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
