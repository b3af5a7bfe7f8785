#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The refresh button with its busy mark, and the mark of the synchronisation. The two share one place in the header.
class RefreshGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the hub")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(bool refreshing MEMBER m_refreshing NOTIFY changed)
    Q_PROPERTY(bool syncOn MEMBER m_syncOn NOTIFY changed)

public:
    void showSync();
    void hiddenSync();
    void PunchListshowSync();
    void syncProccess(bool busy);

    // The busy mark takes the button's place, and further taps do nothing.
    void beginRefresh();
    // Together these end a refresh.
    void showbtnSync();
    void addEventlistenerSync() { m_armed = true; }
    void endRefresh();

    bool isArmed() const { return m_armed; }

signals:
    void changed();

private:
    void setShown(bool shown);

    bool m_shown = true;
    bool m_refreshing = false;
    bool m_syncOn = false;
    bool m_armed = true;
};
