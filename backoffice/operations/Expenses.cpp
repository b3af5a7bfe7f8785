/*
 * Reads and saves a company's expenses and books them for accounting. The two functions at the end
 * tie operation names, parameter lists and reply types to handlers, which work on the tables of
 * the request's company. A saved expense belongs to its user, and committing looks for it by that
 * user and its id.
 */
#include "backoffice/operations/Operations.h"

namespace demo {
namespace {

// Used both as declared parameters and as the fields copied into the record. ExpenseUniqueID stays
// out, or a local id would overwrite the one that the company gave.
const QString savedFields =
    "UserID BuyoutID PayCodeID ExpenseDate ExpensePaidBy ExpenseAmount ExpenseDescription ExpenseStatus";

Reply saveExpense(const Request &request)
{
    Company &company = request.company();
    // An id such as "LID7" makes a new row under a company id; another id must match a row of the
    // same user.
    Record *expense = isLocalId(request["ExpenseUniqueID"])
                          ? &company.expenses.emplaceBack(Record{{"ExpenseUniqueID", company.newId()}})
                          : find(company.expenses, request.pick("UserID ExpenseUniqueID"));
    if (!expense)
        return notSaved;

    *expense = company.describedExpense(with(*expense, request.pick(savedFields)));
    // Only an empty status becomes pending, so saving again does not reset a later one.
    if (request["HasAttachment"] == "1" && expense->value("AttachmentStatus").isEmpty())
        expense->insert("AttachmentStatus", "pending");
    return expense->value("ExpenseUniqueID");
}

Reply paidByChoices(const Request &request)
{
    const Table &cards = request.company().creditCards;
    return where(cards, {{"UserID", ""}}) + where(cards, request.pick("UserID"));
}

Reply book(const Request &request)
{
    // Empty parts are dropped: "12,,15" makes two entries.
    for (const QString &id : request["Ids"].split(',', Qt::SkipEmptyParts))
        request.company().accountingEntries.append(with(request.pick("Action UserID"), {{"ExpenseUniqueID", id}}));
    return "OK";
}

} // namespace

QList<Operation> expenseOperations()
{
    using namespace records;
    return {
        {"getExpenses_v2", "Company UserID", &Expensesv2, rowsOf(&Company::expenses, "UserID")},
        {"getEAuthorizations", "Company UserID", &EAuthorizations, rowsOf(&Company::authorizations)},
        {"GetExpensesAccounts", "Company", &EAccountsLst, rowsOf(&Company::accounts)},
        {"GetCreditCards", "Company UserID", &CreditCardsLst, paidByChoices},
        {"saveExpenses_v2", "Company " + savedFields + " ChangedFields ExpenseUniqueID HasAttachment", textReply,
         saveExpense},
        {"UpdateExpensestoCommi", "Company UserID Ids[]", textReply,
         commitOf(&Company::expenses, "UserID", "ExpenseUniqueID", "ExpenseStatus")},
    };
}

QList<Operation> accountingOperations()
{
    return {{"QBO_Expenses_Multiple", "Ids[] Action UserID Company", textReply, book}};
}

} // namespace demo
