/*
 * Combines downloaded rows with the stored ones and returns the result without writing it. The
 * constructor notes the rows that were waiting in no relevant queue when the download was asked
 * for. merged() then reads the file again: a row that waits now, or differs from its noted state,
 * wins over the download. Rows are matched by identity(), so the notes fit only the same kind and
 * scope.
 */
#include "DownloadMerge.h"

namespace {

// The daily report shows rows where they stand; the other two lists show unsent rows last.
bool isReportSection(const RecordKind &kind)
{
    // Kinds are told apart by address, so a copy of a RecordKind would count as a report section.
    return &kind != &kinds::punchItems && &kind != &kinds::expenses;
}

Rows rowsNamedIn(Change &change, const RecordKind &kind, const Scope &scope, const DataFile &queue)
{
    Rows named;
    for (const Row &entry : queue ? change.rows(queue.in(scope)) : Rows()) {
        const Row row = findRow(change.rows(kind.data.in(scope)), kind.rowKey(entry));
        if (!row.isEmpty() && !named.contains(row))
            named.append(row);
    }
    return named;
}

} // namespace

DownloadMerge::DownloadMerge(LocalXMLOperations &store, const RecordKind &kind, Scope scope)
    : m_kind(&kind)
    , m_scope(std::move(scope))
{
    Change reading(store);
    for (const Row &row : reading.rows(kind.data.in(m_scope)))
        m_settledAtStart.insert(identity(row), row);
    for (const Row &row : waitingRows(reading, kind, m_scope))
        m_settledAtStart.remove(identity(row));
}

Rows DownloadMerge::waitingRows(Change &change, const RecordKind &kind, const Scope &scope)
{
    Rows waiting = rowsNamedIn(change, kind, scope, kind.queue);
    for (const Row &row : rowsNamedIn(change, kind, scope, kind.pictureQueue)) {
        if (isReportSection(kind) && !waiting.contains(row))
            waiting.append(row);
    }
    return waiting;
}

Rows DownloadMerge::merged(Change &change, const Rows &downloaded, const RowTest &keep) const
{
    const Rows stored = change.rows(m_kind->data.in(m_scope));
    Rows local = waitingRows(change, *m_kind, m_scope);
    for (const Row &row : stored) {
        // A row that waited at the start has no note, so value() gives an empty Row and the stored
        // row counts as local, even if it was sent and left its queue before the reply.
        if (m_settledAtStart.value(identity(row)) != row && !local.contains(row))
            local.append(row);
    }

    QHash<QString, Row> localByIdentity;
    for (const Row &row : std::as_const(local))
        localByIdentity.insert(identity(row), row);

    Rows result;
    QSet<QString> placed;
    const auto place = [&](const Row &row) {
        if (!placed.contains(identity(row))) {
            placed.insert(identity(row));
            result.append(row);
        }
    };
    // If B of the downloaded A, B, C has a local version, a report section gives A, B, C with the
    // local B in place. The other lists give A, C, B, since B is skipped here and appended below.
    for (const Row &row : downloaded) {
        if (!localByIdentity.contains(identity(row)))
            place(row);
        else if (isReportSection(*m_kind))
            place(localByIdentity.value(identity(row)));
    }
    // Even two waiting rows of one identity both stay: each has its entry.
    for (const Row &row : std::as_const(local)) {
        placed.insert(identity(row));
        if (!result.contains(row))
            result.append(row);
    }
    // A waiting picture is lost without its record.
    for (const Row &row : rowsNamedIn(change, *m_kind, m_scope, m_kind->pictureQueue))
        place(row);
    for (const Row &row : stored) {
        if (keep && keep(row))
            place(row);
    }
    return result;
}

QString DownloadMerge::identity(const Row &row) const
{
    // The service knows weather by author and day, whatever id the device has given it.
    if (m_kind == &kinds::weather)
        return row["UserID"] + u'|' + row["DateIssued"];
    // Rows that share an id but differ in author or date are separate records here.
    if (m_kind == &kinds::observations)
        return row[m_kind->rowId] + u'|' + row["UserID"] + u'|' + row["DateSubmitted"];
    return row[m_kind->rowId];
}
