/*
 * Declares the screen that recovers a password in steps. askForQuestion() fetches the account's
 * question, submitAnswer() compares the reply with the answer that came along, and a match
 * requests the reset.
 */
#pragma once

#include "context/AppView.h"
#include "navigation/ViewNavigator.h"

// Password recovery by the account's secret question. The service sends the new password by e-mail.
class ForgetPassword : public AppView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(Step step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(QString question MEMBER m_question NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)

public:
    // Asking leads to Question, or straight to Ended if the account has no question. No method
    // sets Asking again.
    enum Step { Asking, Question, Ended };
    Q_ENUM(Step)

    ForgetPassword(Context &context, ViewNavigator &navigator);

    void open() override {}

public slots:
    void askForQuestion(const QString &userName, const QString &company);
    void submitAnswer(const QString &answer);
    void goBack();

signals:
    void changed();

private:
    void takeQuestion(const Row &account);
    void end(const QString &message);

    ViewNavigator &m_navigator;
    Step m_step = Asking;
    QString m_question;
    QString m_message;
    QString m_answer;
    QString m_userName;
    QString m_company;
};
