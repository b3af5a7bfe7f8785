#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MainContainer;
class ReachabilityMonitor;
struct Reply;

// The hub's standing with the server: whether it can be reached, the sign-in that a remembered session still owes it,
// its notices, and the sign-out.
class ServerSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the hub")
    Q_PROPERTY(Notice notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    Q_PROPERTY(bool online READ isOnline NOTIFY changed)

public:
    enum Notice { Message, UpdateOnAndroid, UpdateOnIos };
    Q_ENUM(Notice)

    explicit ServerSession(MainContainer &hub);
    ~ServerSession() override;

    void start();

    QString noticeText() const;
    bool isOnline() const;

public slots:
    void openStore();
    void closeMessage();
    void forgetMe();
    void signOut();

signals:
    void changed();

private:
    void monitorConnection();
    void announceStatus(bool reachable);
    void getNewLoginID();
    void takeNewLoginID(const Reply &reply);
    void askForPasswordIfOwed();
    void saveDataLogged();
    void showNotice(Notice notice);
    void closeApp();
    void showLogin();

    MainContainer &m_hub;
    std::unique_ptr<ReachabilityMonitor> m_monitor;
    Notice m_notice = Message;
    bool m_outageAnnounced = false;
    bool m_signingIn = false;
    bool m_passwordOwed = false;
};
