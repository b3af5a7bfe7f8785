#include "Commits.h"

#include "RecordRoutes.h"
#include "services/ServTarnwell.h"
#include "session/Session.h"

using namespace std::chrono_literals;

Commits::Commits(SyncEnvironment &environment)
    : m_environment(environment)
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
    // Neither the back office nor its accounting knows a record by its local id, so that one stays a draft.
    commit.unsent = commit.ids.removeIf(isLocalId);
    if (!m_environment.store.exists(file) || !note(commit, Stage::Sent))
        return false;
    if (commit.ids.isEmpty()) {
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
    return m_environment.succeeded(change.commit());
}

void Commits::takeReply(const Commit &commit, bool isConfirmed)
{
    note(commit, isConfirmed ? Stage::Confirmed : Stage::TakenBack);
    const RecordRoute &route = commit.kind == &kinds::expenses ? routes::expenses : routes::punchItems;
    // A refusal leaves every ticked record a draft; otherwise the user learns which stay drafts, and why.
    const bool isRefused = !isConfirmed && !commit.ids.isEmpty();
    if (isConfirmed)
        emit m_environment.message(route.toast, 2s);
    else if (isRefused)
        emit m_environment.message(tr("Error updating..."), 2s);
    if (!isRefused && commit.unsent == 1)
        emit m_environment.message(tr("One was not sent yet, so it stays a draft"), 3s);
    else if (!isRefused && commit.unsent > 1)
        emit m_environment.message(tr("%1 were not sent yet, so they stay drafts").arg(commit.unsent), 3s);
    if (isConfirmed)
        emit confirmed(commit.kind, commit.scope);
    else
        emit refused(commit.kind);
}
