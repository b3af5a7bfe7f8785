/*
 * Holds what the hub's header displays as properties for QML, which redraws on one shared signal.
 * The hub calls the methods as screens change, and each call replaces only the parts it concerns.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Session;

// The title, and under it the box that names the open work order, company or person.
class Header : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the hub")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(bool boxShown MEMBER m_boxShown NOTIFY changed)
    Q_PROPERTY(QString firstLine MEMBER m_firstLine NOTIFY changed)
    Q_PROPERTY(QString secondLine MEMBER m_secondLine NOTIFY changed)
    Q_PROPERTY(bool backShown MEMBER m_backShown NOTIFY changed)

public:
    explicit Header(const Session &session);

    void showGeneralTitle(const QString &title);
    void showWelcomeTitle();

    void headerWoGeneral();
    void headerCompanyGeneral();
    void changeHeaderDetails();

    void hiddeWoDetail(); // Also hides the back button.
    void hiddeWoDetailsimple();
    // Brings the box back with the lines it last held.
    void showWoDetailsimple();
    void showBack();

signals:
    void changed();

private:
    // Sets both lines, puts the user's first name in the title, and shows the box together with
    // the back button.
    void showBox(const QString &firstLine, const QString &secondLine);

    // Held by reference, so the session must outlive the header.
    const Session &m_session;
    QString m_title;
    QString m_firstLine;
    QString m_secondLine;
    bool m_boxShown = false;
    bool m_backShown = false;
};
