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

signals:
    void confirmed(const RecordKind *kind, const Scope &scope);
    // The rows are drafts again.
    void refused(const RecordKind *kind);

private:
    struct Commit
    {
        const RecordKind *kind;
        const char *statusField;
        const char *toast;
        Scope scope;
        QStringList ids;
    };

    QStringList currentIds(const RecordKind &kind, const Scope &scope, const QStringList &ids) const;
    bool mark(const Commit &commit, const QString &status);
    void takeReply(const Commit &commit, const Reply &reply);
    void queueStatusOfUnsent(const Commit &commit);
    void reportError();

    SyncEnvironment &m_environment;
};
