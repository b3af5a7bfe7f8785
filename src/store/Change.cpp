#include "Change.h"

#include "LocalXMLOperations.h"
#include "RecordFile.h"

Change::Change(LocalXMLOperations &store)
    : m_store(store)
{
}

Rows Change::rows(const StorePath &file)
{
    if (const RecordsInHand *records = held(file))
        return records->rows;
    Rows rows;
    keepFailure(m_store.load(file, rows));
    m_records.append({file, rows});
    return rows;
}

void Change::write(const StorePath &file, const Rows &rows)
{
    // Reading a damaged file sets it aside, which must happen before it is overwritten.
    if (!m_store.isKnownSound(file))
        this->rows(file);
    if (RecordsInHand *records = held(file))
        *records = {file, rows, true};
    else
        m_records.append({file, rows, true});
}

void Change::append(const StorePath &file, const Row &row)
{
    write(file, rows(file) << row);
}

bool Change::updateFirst(const StorePath &file, const Row &key, const Row &values)
{
    Rows edited = rows(file);
    const qsizetype index = indexOfRow(edited, key);
    if (index < 0)
        return false;
    edited[index].set(values);
    write(file, edited);
    return true;
}

void Change::updateAll(const StorePath &file, const Row &key, const Row &values)
{
    Rows edited = rows(file);
    if (!containsRow(edited, key))
        return;
    for (Row &row : edited) {
        if (row.matches(key))
            row.set(values);
    }
    write(file, edited);
}

bool Change::removeFirst(const StorePath &file, const Row &key)
{
    Rows edited = rows(file);
    const qsizetype index = indexOfRow(edited, key);
    if (index < 0)
        return false;
    edited.removeAt(index);
    write(file, edited);
    return true;
}

void Change::removeAll(const StorePath &file, const Row &key)
{
    if (Rows edited = rows(file); edited.removeIf([&](const Row &row) { return row.matches(key); }) > 0)
        write(file, edited);
}

void Change::writeBytes(const StorePath &file, const QByteArray &bytes)
{
    m_otherSteps.append({file, bytes});
}

void Change::removeFile(const StorePath &file)
{
    if (RecordsInHand *records = held(file))
        *records = {file};
    if (m_store.exists(file))
        m_otherSteps.append({file, std::nullopt});
}

void Change::onCommitted(std::function<void()> action)
{
    m_afterwards.append(std::move(action));
}

Status Change::commit()
{
    m_records.removeIf([](const RecordsInHand &records) { return !records.edited; });
    QList<Journal::Step> steps = m_otherSteps;
    for (const RecordsInHand &records : std::as_const(m_records)) {
        // One step for each file: a removal that is repeated after a kill must not take the file written after it.
        steps.removeIf([&](const Journal::Step &step) { return step.file == records.file; });
        steps.append({records.file, RecordFile::format(records.rows)});
    }

    if (m_status)
        keepFailure(m_store.apply(steps));
    if (!m_status)
        return m_status;

    for (const RecordsInHand &records : std::as_const(m_records))
        m_store.markSound(records.file);
    for (const auto &action : std::as_const(m_afterwards))
        action();
    return m_status;
}

Change::RecordsInHand *Change::held(const StorePath &file)
{
    const auto found = std::ranges::find(m_records, file, &RecordsInHand::file);
    return found == m_records.end() ? nullptr : &*found;
}

void Change::keepFailure(const Status &status)
{
    if (m_status)
        m_status = status;
}
