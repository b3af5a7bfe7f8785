#pragma once

#include "Journal.h"
#include "valueObjects/Row.h"

#include <functional>

class LocalXMLOperations;

// Edits of any number of files that are written as one by commit(), or not at all. Reads see the edits made so far.
// A read that fails, or a path that is invalid, makes the commit fail, so the steps need no checks of their own.
class Change
{
public:
    explicit Change(LocalXMLOperations &store);
    Q_DISABLE_COPY_MOVE(Change)

    LocalXMLOperations &store() const { return m_store; }

    Rows rows(const StorePath &file);

    void write(const StorePath &file, const Rows &rows);
    void append(const StorePath &file, const Row &row);
    // These change the rows that match the key, and leave a file without such rows alone: a missing one stays missing.
    bool updateFirst(const StorePath &file, const Row &key, const Row &values);
    void updateAll(const StorePath &file, const Row &key, const Row &values);
    bool removeFirst(const StorePath &file, const Row &key);
    void removeAll(const StorePath &file, const Row &key);

    void writeBytes(const StorePath &file, const QByteArray &bytes);
    void removeFile(const StorePath &file);

    // For what must happen in memory exactly when the files have changed.
    void onCommitted(std::function<void()> action);

    // Whether all reads so far have succeeded.
    Status status() const { return m_status; }
    Status commit();

private:
    struct RecordsInHand
    {
        StorePath file;
        Rows rows;
        bool edited = false;
    };

    RecordsInHand *held(const StorePath &file);
    void keepFailure(const Status &status);

    LocalXMLOperations &m_store;
    QList<RecordsInHand> m_records;
    QList<Journal::Step> m_otherSteps;
    QList<std::function<void()>> m_afterwards;
    Status m_status;
};
