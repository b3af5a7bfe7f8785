/*
 * Stores a screen's state and announces it when it differs.
 */
#include "View.h"

View::View(QString initialState)
    : m_state(std::move(initialState))
{
}

void View::setState(const QString &state)
{
    // Stored before the signal, so that handlers read the new value.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}
