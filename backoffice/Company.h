#pragma once

#include "backoffice/Record.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <map>

namespace demo {

// All that the back office knows about one of its customers. Rows carry the service's own field names; the comments
// name the fields that tie a row to others, and those that the service never sends.
struct Company
{
    QString login;
    QString name;
    QString accountingSystem;

    // The notice that goes out with every sign-in.
    QString messageType = "none";
    QString numberVersion;
    QString message;

    Table users; // UserName, Password, Active ("Yes"), Note; the fields of the sign-in and of the secret question
    QHash<QString, QStringList> rights; // the functions that each role id may use
    Table logins;                       // LoginID, UserID, Status ("open", "closed") and the device facts
    Table passwordResets;               // UserName

    Table workorders;    // WorkorderID, WorkorderStatus, ObsRolesID and the profile
    Table favourites;    // UserID, Source, ID
    Table entities;      // the companies that it deals with: ID, EntityID and the profile
    Table contacts;      // EntityID
    Table contactEvents; // the arguments of InsertMobileEvents

    // Each row of these has a WorkorderID.
    Table team; // TeamID
    Table locations;
    Table responsibles;
    Table punchItems;
    Table teamCompanies; // those that a census line can name
    Table scopes;        // vendorid
    Table tasks;
    Table rfis;
    Table submittals;
    Table plans;
    Table schedules;

    // A row of the four sections belongs to the report with its WorkorderID, its UserID and its day. A report's
    // counts and weather are worked out when it is sent.
    Table reports;      // DateSubmitted
    Table weather;      // DateIssued
    Table census;       // CensusDate
    Table observations; // DateSubmitted; only the sections that were written, with IdDRptShortDesc and ContentDesc
    Table photos;       // DateCreated
    Table conditions;
    Table observationSections;

    Table expenses; // UserID
    Table authorizations;
    Table accounts;
    Table creditCards;       // UserID, empty when the choice is everybody's
    Table accountingEntries; // what the accounting service took: ExpenseUniqueID, Action, UserID

    // Attachments, by folder and file name: "PunchList/tile.jpg".
    QHash<QString, QByteArray> attachments;
    QSet<QString> seedPictures; // painted when they are first asked for

    int lastId = 90000;

    QString newId() { return QString::number(++lastId); }
    QString fullName(const QString &userId) const;
    QString teamId(const QString &workorderId, const QString &userId) const; // "0" when not on the team

    // The user's report of that day. A Draft is opened when there is none.
    Record &openReport(const QString &workorderId, const QString &userId, const QString &day);

    // These fill in the names that go with the ids of a row.
    Record describedPunchItem(Record item) const;
    Record describedExpense(Record expense) const;
    Record describedWeather(Record entry) const;
    Record describedCensusLine(Record line) const;
};

// By company login.
using Companies = std::map<QString, Company>;

// Takes the login as a user may have typed it. Null when there is no such company.
Company *findCompany(Companies &companies, const QString &login);

} // namespace demo
