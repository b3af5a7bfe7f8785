#include "Commits.h"

#include "RecordRoutes.h"
#include "services/ServTarnwell.h"
#include "session/Session.h"
#include "store/PendingQueues.h"

using namespace std::chrono_literals;

namespace {

bool isConfirmation(const Reply &reply)
{
    return !reply.failed() && reply.text == "Updated";
}

} // namespace

Commits::Commits(SyncEnvironment &environment)
    : m_environment(environment)
{
}

bool Commits::multipleCommit(const Scope &scope, const QStringList &expenseIds)
{
    const Commit commit{&kinds::expenses, "ExpenseStatus", routes::expenses.toast, scope,
                        currentIds(kinds::expenses, scope, expenseIds)};
    if (!mark(commit, "Committed"))
        return false;

    const bool toAccounting = m_environment.session.permissions.usesQbo();
    m_environment.service.UpdateExpensestoCommi(scope.companyLogin, scope.userId, commit.ids)
        .then(this, [this, commit, toAccounting](const Reply &reply) {
            if (isConfirmation(reply)) {
                if (toAccounting)
                    m_environment.service.QBO_Expenses_Multiple(commit.ids, commit.scope.userId,
                                                                commit.scope.companyLogin);
                queueStatusOfUnsent(commit);
            }
            takeReply(commit, reply);
        });
    return true;
}

bool Commits::punchListmultipleCommit(const Scope &scope, const QStringList &punchItemIds)
{
    Commit commit{&kinds::punchItems, "Status", routes::punchItems.toast, scope,
                  currentIds(kinds::punchItems, scope, punchItemIds)};
    // The back office does not know such an item yet, and its save will carry no status.
    const bool someUnsent = commit.ids.removeIf(isLocalId) > 0;
    if (!mark(commit, "Committed"))
        return false;

    if (someUnsent)
        reportError();
    if (!commit.ids.isEmpty()) {
        m_environment.service.UpdatePunchlisttoCommi(scope.companyLogin, scope.workorderId, commit.ids)
            .then(this, [this, commit](const Reply &reply) { takeReply(commit, reply); });
    }
    return true;
}

QStringList Commits::currentIds(const RecordKind &kind, const Scope &scope, const QStringList &ids) const
{
    QStringList current;
    for (const QString &id : ids)
        current.append(m_environment.store.currentId(kind.data.in(scope), id));
    return current;
}

bool Commits::mark(const Commit &commit, const QString &status)
{
    const StorePath file = commit.kind->data.in(commit.scope);
    if (!m_environment.store.exists(file))
        return false;
    Change change(m_environment.store);
    for (const QString &id : currentIds(*commit.kind, commit.scope, commit.ids))
        change.updateAll(file, {{commit.kind->rowId, id}}, {{commit.statusField, status}});
    return m_environment.succeeded(change.commit());
}

void Commits::takeReply(const Commit &commit, const Reply &reply)
{
    // Marked again on success too: a download may have brought the drafts back meanwhile.
    mark(commit, isConfirmation(reply) ? "Committed" : "Draft");
    if (isConfirmation(reply)) {
        emit m_environment.message(commit.toast, 2s);
        emit confirmed(commit.kind, commit.scope);
    } else {
        reportError();
        emit refused(commit.kind);
    }
}

// The commit cannot have reached an expense that the back office knew by no id, and its save may have left as a draft.
void Commits::queueStatusOfUnsent(const Commit &commit)
{
    Change change(m_environment.store);
    for (const QString &id : commit.ids) {
        if (isLocalId(id)) {
            expenses_AddPending(change, commit.scope,
                                m_environment.store.currentId(files::expenses.in(commit.scope), id),
                                QueueEvent::edited("XXXXXX|ExpenseStatus"));
        }
    }
    m_environment.succeeded(change.commit());
}

void Commits::reportError()
{
    emit m_environment.message(tr("Error updating..."), 2s);
}
