/*
 * Writes a form's change and looks up its stored row under the id that is current now.
 */
#include "FormView.h"

void FormView::setSaving(bool saving)
{
    m_saving = saving;
    emit savingChanged();
}

bool FormView::commit(Change &change)
{
    setSaving(succeeded(change.commit()));
    return m_saving;
}

Row FormView::storedRecord(Change &change, const RecordKind &kind, const QString &id)
{
    const StorePath file = kind.data.in(scope());
    Row record = findRow(change.rows(file), {{kind.rowId, store().currentId(file, id)}});
    // With a failed status, an empty row does not prove that the record is gone.
    if (succeeded(change.status()) && record.isEmpty())
        toast(tr("This record is no longer on this device, so the changes could not be saved."));
    return record;
}
