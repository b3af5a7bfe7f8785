#pragma once

#include "Addresses.h"

// The signed-in user, and what the server said at the sign-in. The names are also the persisted keys.
struct GlobalLoginUser : Addresses
{
    QString UserID;
    QString LastName;
    QString FirstName;
    QString EntityName;
    QString RolesID; // Parted by ",".
    QString RolesType;
    QString CompanyLogin; // As typed, not trimmed.
    QString LoginID;      // Empty after a remembered start, until the hub has signed in again.
    QString LanguageCode;
    QString DatePattern;
    QString CurrencySymbol;
    QString WeatherUM;
    QString UserLoginEntityID;

    // Sent with every sign-in.
    QString IPAdress;
    QString UserAgentDevice;
    QString OS;
    QString manufacturer;

    // The server's notice.
    QString MessageType;
    QString MessageVisible; // "false" once the one-time notice has been shown.
    QString NumberVersion;
    QString CustomeMessage;

    // Taken to be true until the hub's monitor says otherwise. Set through Session::setOnline.
    bool isOnline = true;

    QString fullName() const { return FirstName + ' ' + LastName; }
    QString temperatureUnit() const { return WeatherUM.isEmpty() ? QString("°F") : WeatherUM; }
};
