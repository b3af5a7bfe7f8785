/*
 * Keeps ticked ids unique: ticking one again moves it to the end.
 */
#include "CommitSelection.h"

void CommitSelection::setTicked(const QString &id, bool ticked)
{
    m_ids.removeAll(id);
    if (ticked)
        m_ids.append(id);
    emit changed();
}

void CommitSelection::clear()
{
    m_ids.clear();
    emit changed();
}
