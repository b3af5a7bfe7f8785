#pragma once

#include "valueObjects/Row.h"
#include "views/common/Formats.h"

// What the expense screens know of an expense row, apart from any screen.
namespace expense {

inline constexpr auto Draft = "Draft";
inline constexpr auto Committed = "Committed";
inline constexpr auto Employee = "Employee";
inline constexpr auto Overhead = "Overhead";

// The list's filters: "Pending", "Approved", "Paid". No filter lists what "Pending" does.
bool passesFilter(const Row &expense, const QString &filter);

// Its group in the list: the whole work order, or "Overhead" for an expense charged to an account.
QString groupTitle(const Row &expense);
// "Mar 9, 2027" ("Set 9, 2027" in Spanish). A date that cannot be read stands as it is stored.
QString listDate(const Formats &formats, const QString &stored);
// An amount that cannot be read stands as it is stored.
QString listAmount(const Formats &formats, const QString &stored);

// A project expense is charged to an authorisation, an overhead expense to an account.
inline bool isProject(const Row &expense)
{
    return !expense["BuyoutID"].isEmpty();
}
// Only a draft changes on the device, and only by a user who may change expenses. A new one has no status yet.
bool isReadOnly(const QString &status, bool isNew, bool mayEdit);

// What the form holds when it is saved, as far as its checks go. A pick counts only with the text that the form
// shows for it: an id alone would be saved while the form asks for a choice.
struct FormEntries
{
    bool overhead = false;
    QString chargeId;
    QString chargeShown;
    QString description;
    QString dateShown; // "" when the form shows no date
    QString amount;
    QString paidById;
    QString paidByShown;
};
// The message of the first check that fails, in the order in which the form is checked; "" when all pass.
QString firstMissing(const FormEntries &form);

// The "XXXXXX" list of the fields in which an edit differs from the stored row.
QString changedFieldList(const Row &stored, const Row &edit);

// An authorisation as the form shows it, and as the expense stores it.
QString authorizationShown(const Row &authorization);
QString authorizationWorkorder(const Row &authorization);
// Its open balance, in dollars whatever the user's language.
QString balance(const QString &amount);

// The accounts that may be charged: with an accounting system, only those that it knows.
Rows chargeableAccounts(Rows accounts, bool usesAccountingSystem);
// The user's cards, and the employee, who may not be among them.
Rows paidByChoices(Rows cards);

} // namespace expense
