/*
 * Fills a company with sample expenses and the choices they refer to. The authorizations, accounts
 * and credit cards come first, then each expense is completed by the company's own
 * describedExpense and stored. An expense points to the other tables by number, so a number
 * changed in one place must be changed in the other. Receipts named by an expense are also
 * registered as pictures.
 */
#include "backoffice/seed/Seed.h"

namespace demo {

void seedExpenses(const Seeder &seed)
{
    Company &company = seed.company;

    // OrdNum counts within a project, so it starts again at 1 for 6503, and EA_Reference begins
    // with the work order number. Expenses refer to the BuyoutID.
    company.authorizations = seed.table(uR"(
        BuyoutID | OrdNum | EA_Reference | EA_Subject               | EA_Balance | ProjectTitle
        6501     | 1      | 2400117-E01  | Small tools and supplies | 2450.00    | Cedar Valley Medical Clinic
        6502     | 2      | 2400117-E02  | Equipment rental         | 11800.50   | Cedar Valley Medical Clinic
        6503     | 1      | 2400152-E01  | General conditions       | 925.75     | Alder Falls Library Renovation
    )");

    company.accounts = seed.table(uR"(
        PayCodeID | PayCodeDescription | AliasAux
        61        | Fuel               | 6100
        62        | Meals              | 6200
        63        | Office Supplies    | 6300
        64        | Training           | 6400
        65        | Miscellaneous      |
    )");

    // The first row has no UserID because it belongs to no single user: expenses of both 101 and
    // 102 name its ID, Employee, in ExpensePaidBy. The other rows are cards of one user.
    company.creditCards = seed.table(uR"(
        UserID | ID       | Description
               | Employee | Employee
        101    | 71       | Company Card 4417
        101    | 72       | Fuel Card 0932
        102    | 73       | Company Card 8265
    )");

    // Each row has either a BuyoutID or a PayCodeID, never both: 8001 is charged to authorization
    // 6501, and 8002 to account 61. A card number in ExpensePaidBy belongs to the user of the same
    // row, as 72 does to 101.
    const Table expenses = seed.table(uR"(
        ExpenseUniqueID | UserID | ExpenseStatus | ExpenseDate | BuyoutID | PayCodeID | ExpensePaidBy | ExpenseAmount | ExpenseAttachment | ExpenseDescription
        8001            | 101    | Draft         | @-1         | 6501     |           | Employee      | 86.40         | receipt-8001.jpg  | Saw blades and chalk
        8002            | 101    | Draft         | @-2         |          | 61        | 72            | 64.15         |                   | Diesel for the site truck
        8003            | 101    | Draft         | @-3         | 6503     |           | 71            | 42.00         |                   | Floor protection
        8004            | 101    | Committed     | @-6         | 6502     |           | 71            | 1275.00       | receipt-8004.jpg  | Scissor lift, one week
        8005            | 101    | Executed      | @-14        |          | 62        | Employee      | 118.72        | receipt-8005.jpg  | Crew lunch after the slab pour
        8006            | 101    | Executed      | @-17        | 6501     |           | Employee      | 53.90         |                   | Caution tape and marking paint
        8007            | 101    | Closed        | @-35        |          | 64        | 71            | 240.00        |                   | First aid refresher
        8101            | 102    | Draft         | @-1         | 6501     |           | Employee      | 37.25         | receipt-8101.jpg  | Laser level batteries
        8102            | 102    | Committed     | @-5         |          | 63        | 73            | 129.99        |                   | Plotter paper
        8103            | 102    | Executed      | @-12        | 6503     |           | 73            | 310.00        |                   | Dust barriers
        8104            | 102    | Closed        | @-40        |          | 61        | Employee      | 48.60         | receipt-8104.jpg  | Fuel for site visits
    )");
    for (const Record &expense : expenses) {
        const QString receipt = expense["ExpenseAttachment"];
        // Expenses are appended one by one, unlike the tables above, so a second run on the same
        // company would add them again.
        company.expenses.append(
            company.describedExpense(with(expense, {{"AttachmentStatus", receipt.isEmpty() ? "" : "ready"}})));
        // The folder becomes part of the name, as in ExpReimb/receipt-8001.jpg. An expense without
        // a receipt registers nothing.
        if (!receipt.isEmpty())
            company.seedPictures.insert("ExpReimb/" + receipt);
    }
}

} // namespace demo
