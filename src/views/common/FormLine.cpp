/*
 * Replaces a line's text, look and check mark together through show(); the lock is kept apart and
 * outlasts a new value.
 */
#include "FormLine.h"

FormLine::FormLine(QObject *parent)
    : QObject(parent)
{
    showPrompt();
}

void FormLine::showPrompt()
{
    show(tr("Select one..."), Empty);
}

void FormLine::showStored(const QString &text)
{
    if (text.isEmpty())
        showPrompt();
    else
        show(text, Set);
}

void FormLine::showChosen(const QString &text)
{
    show(text, Chosen);
}

void FormLine::showPicked(const QString &text)
{
    show(text, Chosen, true);
}

void FormLine::showPresence(bool present)
{
    show(present ? tr("Updated") : tr("None"), present ? Set : Empty);
}

void FormLine::setLocked(bool locked)
{
    m_locked = locked;
    emit changed();
}

void FormLine::show(const QString &text, Look look, bool picked)
{
    m_text = text;
    m_look = look;
    // Callers other than showPicked() leave this false, so a new value also clears an old check
    // mark.
    m_picked = picked;
    emit changed();
}
