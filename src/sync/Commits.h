#pragma once

#include "SyncEnvironment.h"
#include "services/CallToken.h"
#include "store/Catalogue.h"

// Commits Draft records. A commit is not queued: the rows are marked at once and the call is made once; unless the
// back office confirms it, they are drafts again.
class Commits : public QObject
{
    Q_OBJECT

public:
    explicit Commits(SyncEnvironment &environment);

    // False when the data file is missing or cannot be written; nothing has happened then.
    bool multipleCommit(const Scope &scope, const QStringList &expenseIds);
    bool punchListmultipleCommit(const Scope &scope, const QStringList &punchItemIds);

    // For the commits whose reply an earlier run did not live to see.
    void takeBackUnconfirmed(const Scope &user);

signals:
    void confirmed(const RecordKind *kind, const Scope &scope);
    // The rows are drafts again.
    void refused(const RecordKind *kind);

private:
    struct Commit
    {
        const RecordKind *kind;
        Scope scope;
        QStringList ids;
        qsizetype unsent = 0; // Ticked but not yet known to the back office.
    };
    enum class Stage { Sent, Confirmed, TakenBack };

    bool start(Commit commit);
    bool note(const Commit &commit, Stage stage);
    void takeReply(const Commit &commit, bool isConfirmed);

    SyncEnvironment &m_environment;
    int m_callsOut = 0;
};
