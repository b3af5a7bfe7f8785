#include "MainContainer.h"

using namespace std::chrono_literals;

MainContainer::MainContainer(Context &context, ViewNavigator &navigator, ScreenFactory screenFactory)
    : AppView(context, "State1")
    , m_navigator(navigator)
    , m_screenFactory(screenFactory)
{
}

void MainContainer::open()
{
    user().OS = device().os.toLower();
    followSynchronisation();
    sync().commits.takeBackUnconfirmed(scope());
    m_server.start();
    push(Screen::Favorites);
}

bool MainContainer::isInterruptible() const
{
    const View *view = m_viewSimple.activeView();
    return !m_viewSimple.isPushing() && (!view || view->isInterruptible());
}

void MainContainer::push(Screen screen, const ViewData &data, Slide slide)
{
    // Both belong to the screen that is left.
    leaveState("offlineErr");
    m_refresh.endRefresh();
    m_viewSimple.pushView(screen, data, slide);
}

void MainContainer::showFavorites(const ViewData &data, Slide slide)
{
    m_header.hiddeWoDetail();
    m_bars.hide();
    push(Screen::Favorites, data, slide);
}

ViewNavigator::Factory MainContainer::screenFactory()
{
    return [this](Screen screen, const ViewData &data) { return m_screenFactory(screen, data, *this); };
}

void MainContainer::generalMessage(const QString &text, std::chrono::milliseconds duration)
{
    toast(text, duration);
}

void MainContainer::headerFavorites()
{
    m_refresh.showSync();
    m_header.showWelcomeTitle();
}

void MainContainer::offerRefreshIfOnline()
{
    if (isOnline())
        m_refresh.showSync();
    else
        m_refresh.hiddenSync();
}

void MainContainer::eraseDataSelected()
{
    GlobalWorkorderDetail &detail = workorder();
    for (QString *field : {&detail.DailyReportIDSelected, &detail.DateSubmittedSelected, &detail.AuthorSelected,
                           &detail.DialogStatusSelected, &detail.ReportUserIDSelected, &detail.DailybandSelected})
        field->clear();
}

void MainContainer::enterState(const QString &state)
{
    // A notice is shown only once, so a question that comes by itself waits until the notice is closed.
    if (this->state() == "userMessage" && state == "pendingimagesAll") {
        m_afterNotice = state;
        return;
    }
    if (isRefused())
        return;
    if (this->state() == "pendingimagesAll" && state == "userMessage")
        m_afterNotice = this->state();
    setState(this->state() == "userMessage" && state == "State1" && !m_afterNotice.isEmpty()
                 ? std::exchange(m_afterNotice, {})
                 : state);
}

void MainContainer::leaveState(const QString &state)
{
    if (this->state() == state)
        setState("State1");
}

void MainContainer::multipleCommit(const QStringList &expenseIds)
{
    if (sync().commits.multipleCommit(scope(), expenseIds))
        push(Screen::Expenses, {}, Slide::Down);
}

void MainContainer::punchListmultipleCommit(const QStringList &punchItemIds)
{
    if (sync().commits.punchListmultipleCommit(scope(), punchItemIds))
        push(Screen::PunchListReview, {}, Slide::Down);
}

void MainContainer::takeBackgroundFault()
{
    m_refresh.syncProccess(false);
    if (!isInterruptible())
        return;
    // Under a search bar that still holds its text the favourites would read as what the search found.
    m_search.closeSearch();
    showFavorites({.zyncData = true});
}

void MainContainer::goBack()
{
    if (m_menuOpen)
        return setMenuOpen(false);
    if (isRefused() || m_viewSimple.isPushing())
        return;
    flash(m_backMarked);
    m_routes.click_Back();
}

void MainContainer::tapRefresh()
{
    if (m_refresh.isArmed() && !isRefused())
        m_routes.RefreshPage();
}

void MainContainer::tapMenu()
{
    flash(m_menuMarked, [this] { setMenuOpen(true); });
}

void MainContainer::setMenuOpen(bool open)
{
    m_menuOpen = open;
    emit changed();
}

void MainContainer::choose(MainContainer::MenuItem item)
{
    setMenuOpen(false);
    if (isRefused() && item != CloseItem)
        return;
    switch (item) {
    case FavoritesItem:
        // Under a search bar that still holds its text the favourites would read as what the search found.
        m_search.closeSearch();
        return showFavorites();
    case SearchItem:
        return m_search.toggle();
    case ExpensesItem:
        return openExpenses();
    case ForgetMeItem:
        return m_server.forgetMe();
    case SettingsItem:
        return openSettings();
    case CloseItem:
        return m_server.signOut();
    }
}

void MainContainer::followSynchronisation()
{
    connect(&sync(), &Synchroniser::message, this, &MainContainer::generalMessage);
    // The lists of one refresh that cannot be stored tell of the disk once.
    connect(&sync(), &Synchroniser::unsaved, this, &AppView::toastOnce);
    connect(&sync(), &Synchroniser::busy, &m_refresh, &RefreshGroup::syncProccess);
    connect(&sync().contactEvents, &BatchQueue::failed, this, &MainContainer::takeBackgroundFault);
    connect(&store(), &LocalXMLOperations::problem, this, [this](const QString &text) { generalMessage(text, 10s); });

    connect(&sync(), &Synchroniser::refreshWanted, this, [this] {
        if (isInterruptible() && m_viewSimple.activeScreen() == m_routes.GlobalPageCurrent)
            m_routes.RefreshPage();
    });
    // The list or cards on screen were built while the rows counted as committed. Queued, since a commit can be
    // refused before that list is even shown.
    connect(
        &sync().commits, &Commits::refused, this,
        [this](const RecordKind *kind) {
            if (kind == &kinds::expenses)
                return showAgain({Screen::Expenses});
            showAgain({Screen::PunchList, Screen::PunchListReview});
        },
        Qt::QueuedConnection);
}

void MainContainer::showAgain(std::initializer_list<Screen> screens)
{
    const std::optional<Screen> active = m_viewSimple.activeScreen();
    if (!active || std::ranges::find(screens, *active) == screens.end())
        return;
    if (isInterruptible())
        return push(*active, {}, Slide::None);
    // An open panel or ticked rows keep it for now; it is shown again once they are gone, unless it is left first.
    View *view = m_viewSimple.activeView();
    disconnect(m_showAgainOnceFree);
    m_showAgainOnceFree = connect(view, &View::interruptibleChanged, this, [this, view, screen = *active] {
        if (!view->isActive() || !isInterruptible())
            return;
        disconnect(m_showAgainOnceFree);
        push(screen, {}, Slide::None);
    });
}

void MainContainer::openExpenses()
{
    if (!may(Right::TabExpenses)) {
        // Rights whose call failed since the sign-in were never refused.
        return generalMessage(session().permissions.known(Right::TabExpenses)
                                  ? tr("You do not have permission to access this section.")
                                  : tr("The data could not be fetched"));
    }
    m_search.closeSearch();
    m_header.hiddeWoDetail();
    m_header.showBack();
    m_bars.hide();
    push(Screen::Expenses);
}

void MainContainer::openSettings()
{
    m_search.closeSearch();
    m_refresh.hiddenSync();
    m_header.showBack();
    push(Screen::MenuSettings);
}

void MainContainer::flash(bool &mark, const std::function<void()> &afterwards)
{
    mark = true;
    emit changed();
    after(touchFeedback, [this, &mark, afterwards] {
        mark = false;
        emit changed();
        if (afterwards)
            afterwards();
    });
}
