/*
 * Turns stored expense rows into what the expense screens show and check. The list uses it to
 * filter, group and format its rows; the form uses it to decide whether it may be edited, what is
 * still missing, which choices it offers and which fields an edit has changed. The functions keep
 * no state of their own, so they can be called in any order.
 */
#include "ExpenseRules.h"

#include "valueObjects/Dates.h"
#include "views/common/ChangedFields.h"

#include <QCoreApplication>

#include <array>

namespace expense {
namespace {

// The back office's tags, in the order in which it reads them.
constexpr auto tags = std::to_array<FieldTag>({
    {"BuyoutID"},
    {"PayCodeID"},
    {"ExpenseDate"},
    {"ExpensePaidBy"},
    {"ExpenseAmount"},
    {"ExpenseDescription"},
    {"ExpenseStatus"},
});

} // namespace

// The filter names are not the stored statuses: "Approved" lists "Executed" and "Paid" lists
// "Closed".
bool passesFilter(const Row &expense, const QString &filter)
{
    const QString status = expense["ExpenseStatus"];
    if (filter == "Approved")
        return status == "Executed";
    if (filter == "Paid")
        return status == "Closed";
    return status == Draft || status == Committed;
}

QString groupTitle(const Row &expense)
{
    const QString workorder = expense["Workorder"];
    return workorder.isEmpty() ? QString(Overhead) : workorder;
}

QString listDate(const Formats &formats, const QString &stored)
{
    const QDate date = fromWireDate(stored);
    if (!date.isValid())
        return stored;
    return QString("%1 %2, %3").arg(formats.monthAbbreviation(date.month())).arg(date.day()).arg(date.year());
}

QString listAmount(const Formats &formats, const QString &stored)
{
    return formats.currency(stored.trimmed());
}

bool isReadOnly(const QString &status, bool isNew, bool mayEdit)
{
    // The status of a new expense is not looked at: with the right to edit, a new one is open,
    // while a stored "Committed" one is read-only.
    return !mayEdit || (!isNew && status != Draft);
}

// A free function has no tr(), so the form's translation context is named in each call.
QString firstMissing(const FormEntries &form)
{
    if (form.chargeId.isEmpty() || form.chargeShown.isEmpty())
        return form.overhead ? QCoreApplication::translate("AddEditExpenses", "Account is required")
                             : QCoreApplication::translate("AddEditExpenses", "Expense Authorization is required");
    if (form.description.isEmpty())
        return QCoreApplication::translate("AddEditExpenses", "Description is required");
    if (form.dateShown.isEmpty())
        return QCoreApplication::translate("AddEditExpenses", "Date is required");
    if (form.amount.isEmpty())
        return QCoreApplication::translate("AddEditExpenses", "Amount is required");
    if (form.paidById.isEmpty() || form.paidByShown.isEmpty())
        return QCoreApplication::translate("AddEditExpenses", "Paid by is required");
    return {};
}

QString changedFieldList(const Row &stored, const Row &edit)
{
    // The prefix stands even when no field differs, so the list is never empty.
    return "XXXXXX" + changedFields(tags, stored, edit);
}

QString authorizationShown(const Row &authorization)
{
    return authorization["EA_Reference"];
}

QString authorizationWorkorder(const Row &authorization)
{
    // The reference comes first, which lets the form cut it out of the stored text again.
    return authorization["EA_Reference"] + " - " + authorization["EA_Subject"];
}

QString balance(const QString &amount)
{
    // A blank balance is shown as zero.
    return Formats::english().currency(amount.trimmed().isEmpty() ? "0" : amount.trimmed());
}

Rows chargeableAccounts(Rows accounts, bool usesAccountingSystem)
{
    // The list was taken by value, so the caller keeps its full one.
    if (usesAccountingSystem)
        accounts.removeIf([](const Row &account) { return account["AliasAux"].isEmpty(); });
    return accounts;
}

Rows paidByChoices(Rows cards)
{
    // Added only when missing, so the employee is not listed twice; without cards it is the single
    // choice.
    if (!containsRow(cards, {{"ID", Employee}}))
        cards.prepend({{"ID", Employee}, {"Description", Employee}});
    return cards;
}

} // namespace expense
