#include "Expenses.h"

#include "ExpensesChildGeneral.h"
#include "store/PendingQueues.h"

using namespace std::chrono_literals;

namespace {
constexpr auto firstLook = 50ms;
constexpr auto nextLook = 500ms;
// Shorter than the hub's touch feedback, which the other controls show.
constexpr auto filterMark = 50ms;
} // namespace

Expenses::Expenses(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data)
{
    connect(&m_selection, &CommitSelection::changed, this, &Expenses::changed);
    connect(&m_selection, &CommitSelection::changed, this, &View::interruptibleChanged);
    // The commit is offered online only.
    connect(&session(), &Session::onlineChanged, this, &Expenses::changed);
    connect(&m_list, &ViewNavigator::shown, this, [this] {
        if (auto *list = qobject_cast<ExpensesChildGeneral *>(m_list.activeView()))
            list->setSelection(&m_selection);
    });
}

void Expenses::open()
{
    takeHandOff();
    hub().bars()->expensesPermission();
    introduce(Screen::Expenses, tr("Expenses"), hub().routes().GlobalPageCurrentAux);
    workorder().Refresh = data().zyncData ? "true" : "false";
    after(firstLook, [this] { waitForQueue(); });
}

bool Expenses::isCommitOffered() const
{
    return !m_selection.isEmpty() && may(Right::CommitExpenses) && isOnline();
}

void Expenses::touchFilter()
{
    flash(
        m_filterMarked, [this] { emit changed(); }, [this] { chooseFilter(); }, filterMark);
}

void Expenses::commit()
{
    if (!isCommitOffered())
        return;
    hub().generalMessage(tr("Processing Commit"));
    hub().multipleCommit(m_selection.ids());
}

void Expenses::uploadPending()
{
    m_uploadOffered = false;
    emit changed();
    hub().uploads()->uploadReceipts();
}

// The editor has saved the expense with its queue entries and picture; what is left is to send them.
void Expenses::takeHandOff()
{
    const bool added = data()["addExpense"] == "true";
    if (!added && data()["editExpense"] != "true")
        return;
    hub().generalMessage(data()["picture"] == "true" ? tr("Processing photo...") : tr("Expenses info updating..."));
    sync().executeExpensesPending();
}

// After a save the list waits for the queue, so that it shows the service's ids. A send that fails leaves the queue
// stalled, not working, so the list is shown then too. Opened otherwise, the frame does not wait for sends under way.
void Expenses::waitForQueue()
{
    const bool handedOff = data()["addExpense"] == "true" || data()["editExpense"] == "true";
    if (handedOff && sync().expenses.isWorking())
        return after(nextLook, [this] { waitForQueue(); });

    setState("Expenses");
    showList({}, Slide::None);
    m_uploadOffered = isOnline() && hasEntries(store(), kinds::expenses.pictureQueue.in(scope()));
    emit changed();
}

void Expenses::chooseFilter()
{
    const Rows options{{{"selected", "Pending"}, {"text", tr("Pending")}},
                       {{"selected", "Approved"}, {"text", tr("Approved")}},
                       {{"selected", "Paid"}, {"text", tr("Paid")}}};
    panels()->choose({.state = "Filter",
                      .title = tr("Filter"),
                      .listName = "lstFilter",
                      .rows = options,
                      .currentIndex = indexOfRow(options, {{"text", m_filterTitle}}),
                      .renderer = "FilterRenderer"},
                     [this](const Row &option) {
                         m_filterTitle = option["text"];
                         // The new list starts with every box clear, so the selection does too.
                         m_selection.clear();
                         emit changed();
                         showList(option["selected"], Slide::Down);
                     });
}

void Expenses::showList(const QString &filter, Slide slide)
{
    m_list.pushView(Screen::ExpensesChildGeneral, {.values = filter.isEmpty() ? Row() : Row{{"filteroption", filter}}},
                    slide);
}
