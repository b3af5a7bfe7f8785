#pragma once

#include "StorePath.h"

class Session;

// Whose data, and of which work order. Anything asynchronous takes its scope when it starts, so that its end acts on
// the right files whatever the user has opened since.
struct Scope
{
    QString companyLogin;
    QString userId;
    QString workorderId;

    // The signed-in user and the open work order.
    static Scope of(const Session &session);
    Scope forWorkorder(const QString &id) const { return {companyLogin, userId, id}; }

    StorePath DataSourcePath() const; // The user's folder.
    StorePath workorderFolder() const;

    bool sameUser(const Scope &other) const { return companyLogin == other.companyLogin && userId == other.userId; }
    bool operator==(const Scope &) const = default;
};
