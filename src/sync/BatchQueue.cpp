#include "BatchQueue.h"

#include "store/LocalXMLOperations.h"

BatchQueue::BatchQueue(SyncEnvironment &environment, DataFile file, QStringList fields,
                       ServTarnwell::Operation<1> operation)
    : m_environment(environment)
    , m_file(file)
    , m_fields(std::move(fields))
    , m_operation(operation)
{
}

void BatchQueue::run(const Scope &scope)
{
    const StorePath file = m_file.in(scope);
    if (!m_environment.maySend(scope) || m_out.contains(file))
        return;
    const Rows rows = m_environment.store.readXMLFileToACollection(file);
    if (rows.isEmpty())
        return;

    m_out.insert(file);
    m_operation(joined(rows)).then(this, [this, scope, file, rows](const Reply &reply) {
        m_out.remove(file);
        if (reply.isAboveZero())
            dropSent(scope, file, rows);
        else if (reply.failed() && m_environment.isSignedIn(scope)) // another user's fault is not this session's
            emit failed();
    });
}

QString BatchQueue::joined(const Rows &rows) const
{
    QStringList lines;
    for (const Row &row : rows) {
        // The format has no escapes, and a separator inside a value would shift the fields.
        QStringList values;
        for (const QString &field : m_fields)
            values.append(row[field].replace(u',', u' ').replace(u'|', u' '));
        lines.append(values.join(u','));
    }
    return lines.join(u'|');
}

// Rows that were appended while the call was out stay.
void BatchQueue::dropSent(const Scope &scope, const StorePath &file, const Rows &sent)
{
    Change change(m_environment.store);
    for (const Row &row : sent)
        change.removeFirst(file, row);
    if (change.rows(file).isEmpty())
        change.removeFile(file);
    m_environment.succeeded(change.commit(), scope);
}
