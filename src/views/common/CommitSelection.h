#pragma once

#include <QObject>
#include <QStringList>

// The ids of the drafts that are ticked for a commit, in the order in which they were ticked.
class CommitSelection : public QObject
{
    Q_OBJECT

public:
    const QStringList &ids() const { return m_ids; }
    bool contains(const QString &id) const { return m_ids.contains(id); }
    bool isEmpty() const { return m_ids.isEmpty(); }

    void setTicked(const QString &id, bool ticked);
    void clear();

signals:
    void changed();

private:
    QStringList m_ids;
};
