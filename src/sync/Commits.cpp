#include "Commits.h"

#include "RecordQueue.h"
#include "RecordRoutes.h"
#include "services/ServTarnwell.h"
#include "session/Session.h"
#include "store/PendingQueues.h"

using namespace std::chrono_literals;

Commits::Commits(SyncEnvironment &environment, const RecordQueue &expenses)
    : m_environment(environment)
    , m_expenses(expenses)
{
}

bool Commits::multipleCommit(const Scope &scope, const QStringList &expenseIds)
{
    return start({&kinds::expenses, scope, expenseIds});
}

bool Commits::punchListmultipleCommit(const Scope &scope, const QStringList &punchItemIds)
{
    return start({&kinds::punchItems, scope, punchItemIds});
}

void Commits::takeBackUnconfirmed(const Scope &user)
{
    if (m_callsOut > 0)
        return;
    for (const Row &row : m_environment.store.readXMLFileToACollection(files::unconfirmedCommits.in(user))) {
        const RecordKind *kind = row["File"] == files::expenses.name ? &kinds::expenses : &kinds::punchItems;
        note({kind, user.forWorkorder(row["WorkorderID"]), {row["ID"]}}, Stage::TakenBack);
    }
}

bool Commits::start(Commit commit)
{
    const StorePath file = commit.kind->data.in(commit.scope);
    for (QString &id : commit.ids)
        id = m_environment.store.currentId(file, id);
    // Neither the back office nor its accounting knows a record by its local id.
    for (const QString &id : std::as_const(commit.ids)) {
        if (isLocalId(id))
            commit.unsent.append(id);
    }
    commit.ids.removeIf(isLocalId);
    if (!m_environment.store.exists(file) || !note(commit, Stage::Sent))
        return false;
    if (commit.ids.isEmpty()) {
        // The queue takes the marked expenses to the back office; a punch item left out stays a draft.
        if (commit.kind != &kinds::expenses)
            takeReply(commit, false);
        return true;
    }

    ServTarnwell &service = m_environment.service;
    const Scope &scope = commit.scope;
    const bool ofExpenses = commit.kind == &kinds::expenses;
    const bool toAccounting = ofExpenses && m_environment.session.permissions.usesQbo();
    const CallToken call = ofExpenses
                               ? service.UpdateExpensestoCommi(scope.companyLogin, scope.userId, commit.ids)
                               : service.UpdatePunchlisttoCommi(scope.companyLogin, scope.workorderId, commit.ids);
    ++m_callsOut;
    call.then(this, [this, commit, toAccounting](const Reply &reply) {
        --m_callsOut;
        const bool isConfirmed = !reply.failed() && reply.text == "Updated";
        if (isConfirmed && toAccounting)
            m_environment.service.QBO_Expenses_Multiple(commit.ids, commit.scope.userId, commit.scope.companyLogin);
        takeReply(commit, isConfirmed);
    });
    return true;
}

// A confirmation marks the rows once more: a download may have brought the drafts back meanwhile.
bool Commits::note(const Commit &commit, Stage stage)
{
    const RecordKind &kind = *commit.kind;
    const Row status{
        {&kind == &kinds::expenses ? "ExpenseStatus" : "Status", stage == Stage::TakenBack ? "Draft" : "Committed"}};
    const StorePath unconfirmed = files::unconfirmedCommits.in(commit.scope);

    Change change(m_environment.store);
    for (const QString &id : commit.ids) {
        change.updateAll(kind.data.in(commit.scope), {{kind.rowId, id}}, status);
        const Row entry{{"File", kind.data.name}, {"WorkorderID", commit.scope.workorderId}, {"ID", id}};
        if (stage == Stage::Sent)
            change.append(unconfirmed, entry);
        else
            change.removeAll(unconfirmed, entry);
    }
    if (stage == Stage::Sent && &kind == &kinds::expenses)
        markUnsent(change, commit);
    return m_environment.succeeded(change.commit(), commit.scope);
}

// An unsent expense keeps its mark whatever the call's fate: the back office has never held it as a draft.
void Commits::markUnsent(Change &change, const Commit &commit) const
{
    const RecordKind &kind = kinds::expenses;
    for (const QString &id : commit.unsent) {
        change.updateAll(kind.data.in(commit.scope), {{kind.rowId, id}}, {{"ExpenseStatus", "Committed"}});
        // A save reads the row when it goes; one that went before the mark needs another after it.
        if (m_expenses.isOnItsWay(commit.scope, id))
            expenses_AddPending(change, commit.scope, id, QueueEvent::edited("XXXXXX|ExpenseStatus"));
    }
}

void Commits::takeReply(const Commit &commit, bool isConfirmed)
{
    note(commit, isConfirmed ? Stage::Confirmed : Stage::TakenBack);
    const RecordRoute &route = commit.kind == &kinds::expenses ? routes::expenses : routes::punchItems;
    // A punch item left out of the call is still a draft, so its commit did not go through.
    const bool leftOut = commit.kind != &kinds::expenses && !commit.unsent.isEmpty();
    m_environment.tell(commit.scope, isConfirmed && !leftOut ? route.toast : tr("Error updating..."), 2s);
    if (isConfirmed)
        emit confirmed(commit.kind, commit.scope);
    else if (m_environment.isSignedIn(commit.scope))
        emit refused(commit.kind);
}
