#include "ForgetPassword.h"

ForgetPassword::ForgetPassword(Context &context, ViewNavigator &navigator)
    : AppView(context, "login")
    , m_navigator(navigator)
{
}

void ForgetPassword::askForQuestion(const QString &userName, const QString &company)
{
    const QString notValid = tr("The Username or Company is not valid. please check them and try again.");
    if (userName.isEmpty() || company.isEmpty())
        return toast(notValid);

    await(service().ForgetPassGetQuestion(company, userName), [=, this](const Reply &reply) {
        if (m_step != Asking)
            return;
        // A fault says nothing of the name: the account may well exist.
        if (reply.failed())
            return toast(tr("It seems that you do not have internet access, Please try again later."));
        if (reply.rows.isEmpty())
            return toast(notValid);
        // Taken together with the answer, so that one account's answer cannot reset another's password.
        m_userName = userName;
        m_company = company;
        takeQuestion(reply.rows.first());
    });
}

void ForgetPassword::submitAnswer(const QString &answer)
{
    if (answer.isEmpty() || answer != m_answer) {
        m_question.clear();
        return end(tr("The answer you have provided is incorrect, please try again or contact us."));
    }
    await(service().UpdatePassword(m_company, m_userName), [this](const Reply &reply) {
        // The reset may have gone through with its answer lost: another press would send a second e-mail.
        if (reply.failed())
            return toast(tr("The reset could not be confirmed. Please check your e-mail before you try again."));
        end({});
        toast(tr("Success!! An Email Notification has been sent to you."));
    });
}

void ForgetPassword::goBack()
{
    m_navigator.pushView(Screen::Login, {}, Slide::Right);
}

void ForgetPassword::takeQuestion(const Row &account)
{
    m_question = account["SecretQuestion"];
    m_answer = account["SecretAnswer"];
    if (m_question.isEmpty())
        return end(tr("This account has no secret question. Please contact your System Administrator."));
    m_step = Question;
    emit changed();
}

void ForgetPassword::end(const QString &message)
{
    m_step = Ended;
    m_message = message;
    emit changed();
}
