#pragma once

#include "SyncEnvironment.h"
#include "services/CallToken.h"
#include "store/Catalogue.h"

class Change;
class RecordQueue;

// Commits Draft records. A commit is not queued: the rows are marked at once and the call is made once; unless the
// back office confirms it, they are drafts again. An expense that the back office does not know yet is marked and left
// out of the call: its own save carries the status.
class Commits : public QObject
{
    Q_OBJECT

public:
    Commits(SyncEnvironment &environment, const RecordQueue &expenses);

    // False when the data file is missing or cannot be written; nothing has happened then.
    bool multipleCommit(const Scope &scope, const QStringList &expenseIds);
    bool punchListmultipleCommit(const Scope &scope, const QStringList &punchItemIds);

    // For the commits whose reply an earlier run did not live to see.
    void takeBackUnconfirmed(const Scope &user);

signals:
    void confirmed(const RecordKind *kind, const Scope &scope);
    // The signed-in user's rows are drafts again.
    void refused(const RecordKind *kind);

private:
    struct Commit
    {
        const RecordKind *kind;
        Scope scope;
        QStringList ids;
        QStringList unsent; // Ticked but not yet known to the back office.
    };
    enum class Stage { Sent, Confirmed, TakenBack };

    bool start(Commit commit);
    bool note(const Commit &commit, Stage stage);
    void markUnsent(Change &change, const Commit &commit) const;
    void takeReply(const Commit &commit, bool isConfirmed);

    SyncEnvironment &m_environment;
    const RecordQueue &m_expenses;
    int m_callsOut = 0;
};
