#include "RefreshGroup.h"

void RefreshGroup::showSync()
{
    setShown(!m_syncOn);
}

void RefreshGroup::hiddenSync()
{
    setShown(false);
}

void RefreshGroup::PunchListshowSync()
{
    if (!m_syncOn)
        setShown(true);
}

void RefreshGroup::syncProccess(bool busy)
{
    m_syncOn = busy;
    setShown(!busy);
}

void RefreshGroup::beginRefresh()
{
    m_armed = false;
    m_refreshing = true;
    emit changed();
}

void RefreshGroup::showbtnSync()
{
    m_refreshing = false;
    emit changed();
}

void RefreshGroup::endRefresh()
{
    showbtnSync();
    addEventlistenerSync();
}

void RefreshGroup::setShown(bool shown)
{
    m_shown = shown;
    emit changed();
}
