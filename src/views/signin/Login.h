/*
 * Declares the sign-in screen as a view that shares the text fields and the remember flag with
 * QML. All of them announce a change through one signal, which Qt emits when QML writes a
 * property; code that sets a member directly has to emit it itself, or bound fields keep showing
 * the old value.
 */
#pragma once

#include "context/AppView.h"
#include "navigation/ViewNavigator.h"

// The sign-in screen. States: "login", "loading".
class Login : public AppView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY changed)
    Q_PROPERTY(QString company MEMBER m_company NOTIFY changed)
    Q_PROPERTY(bool remember MEMBER m_remember NOTIFY changed)

public:
    Login(Context &context, ViewNavigator &navigator);

    void open() override;

public slots:
    void submit();
    void recoverPassword();

signals:
    void changed();
    // A remembered user's password is in no keyring.
    void passwordWanted();

private:
    void prefill(const Credentials &credentials);
    void announceStatus(bool reachable);
    void LogintoTarnwell(const Reply &reply, const Credentials &credentials);
    void signIn(const Row &answer, const Credentials &credentials);
    void refuse(const QString &message);

    // Held by reference, so the navigator must outlive the screen.
    ViewNavigator &m_navigator;
    QString m_userName;
    QString m_password;
    QString m_company;
    bool m_remember = true;
    bool m_submitting = false;
};
