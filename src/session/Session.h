#pragma once

#include "ASstyles.h"
#include "GlobalLoginUser.h"
#include "GlobalPermissions.h"
#include "GlobalWorkorderDetail.h"

#include <QObject>

// Everything that screens share in memory during one run.
class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(const Addresses &addresses);

    GlobalLoginUser user;
    GlobalPermissions permissions;
    GlobalWorkorderDetail workorder;
    GlobalCompanyDetail company;
    GlobalGenericDetails details;
    ASstyles styles;
    // The hub has sent a remembered user, whose password no keyring held, to the sign-in screen for it. Only then
    // may that screen, offline, lead back to the offline work.
    bool passwordOwed = false;

    // Starts afresh from a NewBDLoginv2 record: the next user inherits nothing from the last.
    void signIn(const Row &reply, const QString &companyLogin);
    // Takes the notice and the preferences that come with both a sign-in and a re-login.
    void takeServerSettings(const Row &reply);

    void setOnline(bool online);

signals:
    void onlineChanged(bool online);
};
