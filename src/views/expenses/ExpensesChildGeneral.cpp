#include "ExpensesChildGeneral.h"

#include "ExpenseRules.h"

#include <array>

namespace {

// The fields that the editor is opened with.
constexpr std::array editorFields{
    "Workorder",       "BuyoutID",      "PayCodeID",          "PayCodeDescription", "CreditCardDescription",
    "ExpenseUniqueID", "ExpenseStatus", "ExpenseDescription", "OpenAccountID",      "ExpenseDate",
    "ExpensePaidBy",   "ExpenseAmount", "ExpenseAttachment",  "AttachmentStatus"};

} // namespace

ExpensesChildGeneral::ExpensesChildGeneral(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "loadingexpensesList")
    , m_expenses(new RowListModel(roles(), this))
{
}

void ExpensesChildGeneral::open()
{
    if (!isOnline())
        hub().refresh()->hiddenSync();

    // Offline, the rows on the device are shown even when fresh ones were asked for. The list has no offline notice
    // of its own: without a file, offline or not, it says that the expenses could not be fetched. A reply without a
    // list leaves the file, and the list comes from whatever it holds.
    const Download download = downloads::expenses(scope()).onlyReplacedByLists();
    load(download, workorder().Refresh == "true", [this](const LoadedList &list) {
        if (list.onDevice || list.end == LoadedList::Downloaded)
            showList(list.rows);
        else
            showLoadFailure();
    });
}

void ExpensesChildGeneral::setSelection(CommitSelection *selection)
{
    m_selection = selection;
    connect(selection, &CommitSelection::changed, m_expenses, &RowListModel::redraw);
    m_expenses->redraw();
}

void ExpensesChildGeneral::openExpense(int index)
{
    const Row listed = m_expenses->at(index);
    if (listed.isEmpty())
        return;
    // The synchronisation may have given the expense its id since the list was built.
    const StorePath file = files::expenses.in(scope());
    const Row stored =
        findRow(read(files::expenses), {{"ExpenseUniqueID", store().currentId(file, listed["ExpenseUniqueID"])}});
    const Row &expense = stored.isEmpty() ? listed : stored;

    Row values{{"band", "Edit"}};
    for (const char *field : editorFields)
        values.set(field, expense[field]);
    session().details.EAband = "Edit";
    session().details.expense = values;
    hub().bars()->hiddebottomExpenses();
    hub().push(Screen::AddEditExpenses, {.values = values});
}

void ExpensesChildGeneral::setTicked(int index, bool ticked)
{
    const Row expense = m_expenses->at(index);
    if (m_selection && m_tickable && expense["ExpenseStatus"] == expense::Draft)
        m_selection->setTicked(expense["ExpenseUniqueID"], ticked);
}

QList<RowListModel::Role> ExpensesChildGeneral::roles()
{
    return {
        {"heading", expense::groupTitle},
        {"description", "ExpenseDescription"},
        {"date", [this](const Row &row) { return expense::listDate(formats(), row["ExpenseDate"]); }},
        {"amount", [this](const Row &row) { return expense::listAmount(formats(), row["ExpenseAmount"]); }},
        {"status", "ExpenseStatus"},
        {"hasReceipt",
         [](const Row &row) { return row["AttachmentStatus"] == "ready" || row["AttachmentStatus"] == "pending"; }},
        {"isTickable", [this](const Row &row) { return m_tickable && row["ExpenseStatus"] == expense::Draft; }},
        {"isTicked", [this](const Row &row) { return m_selection && m_selection->contains(row["ExpenseUniqueID"]); }},
    };
}

void ExpensesChildGeneral::showList(const Rows &expenses)
{
    // The groups come in the order in which their titles first come up among all the expenses, also those that
    // the filter leaves out.
    Rows shown = groupedBy(expenses, expense::groupTitle);
    shown.removeIf([this](const Row &row) { return !expense::passesFilter(row, m_filter); });
    m_tickable = isOnline();
    m_expenses->setRows(shown);
    setState("expensesList");
    hub().refresh()->endRefresh();
    hub().bars()->showbottomExpenses();
}
