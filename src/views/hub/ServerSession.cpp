#include "ServerSession.h"

#include "MainContainer.h"
#include "platform/ReachabilityMonitor.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

ServerSession::ServerSession(MainContainer &hub)
    : m_hub(hub)
{
}

ServerSession::~ServerSession() = default;

void ServerSession::start()
{
    NetworkWatcher &network = m_hub.context().platform.network;
    network.start();
    connect(&network, &NetworkWatcher::networkChanged, this, &ServerSession::monitorConnection);
    connect(m_hub.viewSimple(), &ViewNavigator::shown, this, &ServerSession::askForPasswordIfOwed);
    monitorConnection();
}

QString ServerSession::noticeText() const
{
    return m_hub.user().CustomeMessage;
}

bool ServerSession::isOnline() const
{
    return m_hub.isOnline();
}

void ServerSession::openStore()
{
    const GlobalLoginUser &user = m_hub.user();
    m_hub.context().platform.launcher.open(QUrl(m_hub.device().isAndroid() ? user.androidStore : user.iosStore));
}

void ServerSession::closeMessage()
{
    m_hub.enterState("State1");
}

void ServerSession::forgetMe()
{
    m_hub.context().keys.forgetMe();
    m_hub.generalMessage(tr("Forget me completed!"));
}

void ServerSession::signOut()
{
    if (!isOnline())
        return closeApp();
    m_hub.await(m_hub.service().UpdateLogin(m_hub.user().CompanyLogin, m_hub.user().LoginID),
                [this](const Reply &) { closeApp(); });
}

void ServerSession::monitorConnection()
{
    if (!m_hub.isActive())
        return;
    m_monitor =
        std::make_unique<ReachabilityMonitor>(m_hub.context().http, m_hub.clock(), QUrl(m_hub.user().strURLMonitor));
    connect(m_monitor.get(), &ReachabilityMonitor::reported, this, &ServerSession::announceStatus);
}

void ServerSession::announceStatus(bool reachable)
{
    if (!m_hub.isActive())
        return;
    m_hub.session().setOnline(reachable);
    emit changed();

    if (!reachable) {
        if (!std::exchange(m_outageAnnounced, true)) {
            m_hub.generalMessage(tr("You are in Offline Mode"), 5s);
            m_hub.refresh()->hiddenSync();
        }
        return;
    }

    m_outageAnnounced = false;
    if (m_hub.isRefused())
        return;
    if (m_hub.user().LoginID.isEmpty())
        getNewLoginID();
    else
        saveDataLogged();

    const Screen current = m_hub.routes().GlobalPageCurrent;
    if (current == Screen::Favorites || current == Screen::TeamMembers || current == Screen::PunchList)
        m_hub.refresh()->showSync();
    else
        m_hub.refresh()->hiddenSync();

    m_hub.sync().executeContactEventsPending();
    m_hub.sync().executeExpensesPending(Pictures::AfterRecords);
}

void ServerSession::getNewLoginID()
{
    if (std::exchange(m_signingIn, true))
        return;
    m_hub.context().keys.readCredentials(this, [this](const Credentials &credentials) {
        m_passwordOwed = credentials.password.isEmpty();
        if (m_passwordOwed) {
            m_signingIn = false;
            return askForPasswordIfOwed();
        }
        const GlobalLoginUser &user = m_hub.user();
        m_hub.await(m_hub.service().GetNewLoginID_v2(credentials.userName, credentials.password, credentials.company,
                                                     user.IPAdress, user.UserAgentDevice, user.OS, user.manufacturer),
                    [this](const Reply &reply) { takeNewLoginID(reply); });
    });
}

void ServerSession::takeNewLoginID(const Reply &reply)
{
    m_signingIn = false;
    if (reply.failed())
        return m_hub.takeBackgroundFault();
    if (reply.rows.isEmpty())
        return;

    const Row &answer = reply.rows.first();
    m_hub.session().takeServerSettings(answer);
    if (answer["LoginID"] == "none") {
        m_hub.enterState("userFail");
        m_hub.context().keys.dropCredentials();
        m_hub.refresh()->hiddenSync();
    } else {
        m_hub.user().LoginID = answer["LoginID"];
        saveDataLogged();
    }
}

// Where no keyring holds the password, only the user can sign in again.
void ServerSession::askForPasswordIfOwed()
{
    if (m_passwordOwed && m_hub.isActive() && isOnline() && m_hub.isInterruptible()) {
        m_hub.session().passwordOwed = true;
        showLogin();
    }
}

void ServerSession::saveDataLogged()
{
    m_hub.context().keys.saveUser();

    const GlobalLoginUser &user = m_hub.user();
    if (user.MessageType == "versionalert") {
        if (user.NumberVersion != QCoreApplication::applicationVersion())
            showNotice(m_hub.device().isAndroid() ? UpdateOnAndroid : UpdateOnIos);
    } else if (user.MessageType != "none" && user.MessageVisible.isEmpty()) {
        showNotice(Message);
        m_hub.context().keys.markMessageShown();
    }
}

void ServerSession::showNotice(Notice notice)
{
    m_notice = notice;
    emit changed();
    m_hub.enterState("userMessage");
}

void ServerSession::closeApp()
{
    m_hub.session().passwordOwed = false;
    if (m_hub.device().isAndroid())
        m_hub.context().platform.launcher.exitApplication();
    else
        showLogin();
}

void ServerSession::showLogin()
{
    // With the monitor gone nobody knows better, and the sign-in screen makes its own check.
    m_hub.session().setOnline(true);
    m_hub.navigator().pushView(Screen::Login, {}, Slide::Right);
}
