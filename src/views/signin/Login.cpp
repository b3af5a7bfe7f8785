/*
 * Signs a user in from the login form. submit() waits briefly and tests the connection,
 * announceStatus() checks the fields and calls the service, LogintoTarnwell() judges the reply,
 * and signIn() sets up the session and moves on. Refusals on this path go through refuse(), which
 * makes the form usable again. m_submitting spans the whole path, so only one attempt runs at a
 * time.
 */
#include "Login.h"

#include "platform/ReachabilityMonitor.h"

using namespace std::chrono_literals;

namespace {

// Lets the soft keyboard close before the form gives way.
constexpr auto submitDelay = 600ms;

QString noInternet()
{
    return Login::tr("It seems that you do not have internet access, Please try again later.");
}

QString badCredentials()
{
    return Login::tr("The Username or Password is not valid. please check them and try again.");
}

QString badCompany(const QString &company)
{
    return Login::tr("The Company %1 is not valid. please try again.").arg(company);
}

} // namespace

Login::Login(Context &context, ViewNavigator &navigator)
    : AppView(context, "login")
    , m_navigator(navigator)
{
}

void Login::open()
{
    // The timeout is set on the context's shared HTTP object, so it is not limited to the login
    // call.
    context().http.setIdleTimeout(60s);
    session().styles.chooseKeyboardByModel(device());
    if (context().keys.isRemembered())
        context().keys.readCredentials(this, [this](const Credentials &credentials) { prefill(credentials); });
}

void Login::submit()
{
    // std::exchange sets the flag and returns its old value, so a second press during an attempt
    // is dropped. Only refuse() clears it.
    if (std::exchange(m_submitting, true))
        return;
    after(submitDelay, [this] {
        setState("loading");
        ReachabilityMonitor::check(context().http, QUrl(user().strURLMonitor), this,
                                   [this](bool reachable) { announceStatus(reachable); });
    });
}

void Login::recoverPassword()
{
    m_navigator.pushView(Screen::ForgetPassword, {}, Slide::Right);
}

void Login::prefill(const Credentials &credentials)
{
    // A keyring can take its time, and the user may have begun to type.
    if (!(m_userName + m_password + m_company).isEmpty())
        return;
    m_userName = credentials.userName;
    m_password = credentials.password;
    m_company = credentials.company;
    emit changed();
    // Credentials may be remembered without a password; the form is then told that only this is
    // wanted.
    if (m_password.isEmpty())
        emit passwordWanted();
}

void Login::announceStatus(bool reachable)
{
    // A remembered user who was only asked for the password must not be shut out of the offline work.
    if (!reachable && session().passwordOwed && context().keys.isRemembered() && !user().UserID.isEmpty())
        return m_navigator.pushView(Screen::MainContainer, {}, Slide::Right);
    if (!reachable)
        return refuse(noInternet());
    // A wholly empty form skips the credentials message and is refused for its company below. With
    // only the company filled in, the credentials message appears instead.
    const bool allEmpty = (m_userName + m_password + m_company).isEmpty();
    if (!allEmpty && (m_userName.isEmpty() || m_password.isEmpty()))
        return refuse(badCredentials());
    if (m_company.isEmpty())
        return refuse(badCompany("' '"));

    GlobalLoginUser &user = this->user();
    user.IPAdress = "64 bits ARM...";
    user.UserAgentDevice = device().userAgent();
    user.OS = device().os;
    user.manufacturer = device().manufacturer;

    // A copy of what is sent, because the form fields could change before the reply arrives, and
    // signIn() must store the values that were accepted.
    const Credentials credentials{m_userName, m_password, m_company};
    await(service().LogintoTarnwell_v2(m_userName, m_password, m_company, user.IPAdress, user.UserAgentDevice, user.OS,
                                       user.manufacturer),
          [this, credentials](const Reply &reply) { LogintoTarnwell(reply, credentials); });
}

void Login::LogintoTarnwell(const Reply &reply, const Credentials &credentials)
{
    if (reply.failed())
        return refuse(noInternet());

    // For a reply without rows, value(0) gives an empty row instead of failing, and the checks
    // below then refuse it.
    const Row answer = reply.rows.value(0);
    const QString validate = answer["Validate"];
    // The company login names the user's folder, so it must be fit for that too.
    if (validate == "off" || !StorePath(credentials.company).isValid())
        return refuse(badCompany(credentials.company));
    if (validate == "none")
        return refuse(tr("Your login credentials are not active, please contact your System Administrator."));
    // toInt() gives 0 for a missing or non-numeric ID, so such a reply is refused whatever
    // Validate says.
    if (validate == "false" || answer["UserID"].toInt() == 0)
        return refuse(badCredentials());
    signIn(answer, credentials);
}

void Login::signIn(const Row &answer, const Credentials &credentials)
{
    PersistedKeys &keys = context().keys;
    keys.clearSession();
    session().signIn(answer, credentials.company);
    sync().reset();
    // Signing in without the remember option also removes credentials kept from an earlier login.
    if (m_remember)
        keys.remember(credentials);
    else
        keys.dropCredentials();
    m_navigator.pushView(Screen::MainContainer, {}, Slide::Right);
}

void Login::refuse(const QString &message)
{
    // Without this reset, submit() would ignore each further press.
    m_submitting = false;
    setState("login");
    toast(message);
}
