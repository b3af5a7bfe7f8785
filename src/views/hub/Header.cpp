/*
 * Builds the header's texts from the session and switches its box and back button. The texts are
 * copies made at the time of the call, so a later change in the session shows only after the
 * matching method is called again.
 */
#include "Header.h"

#include "session/Session.h"

Header::Header(const Session &session)
    : m_session(session)
{
}

void Header::showGeneralTitle(const QString &title)
{
    m_title = title;
    emit changed();
}

void Header::showWelcomeTitle()
{
    // Both names go into one arg() call, so a "%2" inside the first name inserted is not taken for
    // a placeholder.
    showGeneralTitle(tr("Welcome to %1, %2!").arg(m_session.user.EntityName, m_session.user.FirstName));
}

void Header::headerWoGeneral()
{
    const GlobalWorkorderDetail &workorder = m_session.workorder;
    showBox(workorder.WorkorderID + " (" + workorder.Status + ')', workorder.ProjectTitle);
}

void Header::headerCompanyGeneral()
{
    const GlobalCompanyDetail &company = m_session.company;
    // An active company gets an empty second line; a status of "Closed" gives " [Closed]".
    showBox(company.Title, company.Status == "Active" ? QString() : " [" + company.Status + ']');
}

void Header::changeHeaderDetails()
{
    const GlobalWorkorderDetail &workorder = m_session.workorder;
    // Only the two lines change; a hidden box stays hidden, and the title is kept.
    m_firstLine = workorder.FirstNameSelected + ' ' + workorder.LastNameSelected;
    m_secondLine = workorder.PositionEntitySelected;
    emit changed();
}

void Header::hiddeWoDetail()
{
    m_backShown = false;
    hiddeWoDetailsimple();
}

void Header::hiddeWoDetailsimple()
{
    m_boxShown = false;
    emit changed();
}

void Header::showWoDetailsimple()
{
    m_boxShown = true;
    emit changed();
}

void Header::showBack()
{
    m_backShown = true;
    emit changed();
}

void Header::showBox(const QString &firstLine, const QString &secondLine)
{
    m_title = m_session.user.FirstName;
    m_firstLine = firstLine;
    m_secondLine = secondLine;
    m_boxShown = m_backShown = true;
    emit changed();
}
