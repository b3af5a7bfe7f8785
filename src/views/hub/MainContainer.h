#pragma once

#include "AddBars.h"
#include "Header.h"
#include "PendingPictures.h"
#include "RefreshGroup.h"
#include "Routes.h"
#include "SearchBar.h"
#include "ServerSession.h"
#include "context/AppView.h"
#include "navigation/ViewNavigator.h"

#include <QQuickItem>

// The hub: the frame around every screen of a signed-in user. It is a front for its pieces, through which screens set
// the header, the refresh button and the add bars.
//
// States: "State1" (nothing over the screen), "searchBy", "loadingWoxmls", "userMessage", "pendingimagesAll", and with
// the screen taken away "offlineErr" and "userFail".
class MainContainer : public AppView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *viewSimple READ viewSimple CONSTANT)
    Q_PROPERTY(Header *header READ header CONSTANT)
    Q_PROPERTY(RefreshGroup *refresh READ refresh CONSTANT)
    Q_PROPERTY(SearchBar *search READ search CONSTANT)
    Q_PROPERTY(AddBars *bars READ bars CONSTANT)
    Q_PROPERTY(PendingPictures *uploads READ uploads CONSTANT)
    Q_PROPERTY(ServerSession *server READ server CONSTANT)
    Q_PROPERTY(QQuickItem *panelLayer MEMBER m_panelLayer NOTIFY changed)
    Q_PROPERTY(bool refused READ isRefused NOTIFY stateChanged)
    Q_PROPERTY(bool menuOpen MEMBER m_menuOpen NOTIFY changed)
    Q_PROPERTY(bool menuMarked MEMBER m_menuMarked NOTIFY changed)
    Q_PROPERTY(bool backMarked MEMBER m_backMarked NOTIFY changed)

public:
    using ScreenFactory = ViewNavigator::Page (*)(Screen, const ViewData &, MainContainer &);

    enum MenuItem { FavoritesItem, SearchItem, ExpensesItem, ForgetMeItem, SettingsItem, CloseItem };
    Q_ENUM(MenuItem)

    // How long a pressed mark shows.
    static constexpr std::chrono::milliseconds touchFeedback{250};

    MainContainer(Context &context, ViewNavigator &navigator, ScreenFactory screenFactory);

    void open() override;
    bool isInterruptible() const override;

    ViewNavigator &navigator() { return m_navigator; }
    ViewNavigator *viewSimple() { return &m_viewSimple; }
    Header *header() { return &m_header; }
    RefreshGroup *refresh() { return &m_refresh; }
    SearchBar *search() { return &m_search; }
    AddBars *bars() { return &m_bars; }
    PendingPictures *uploads() { return &m_uploads; }
    ServerSession *server() { return &m_server; }
    Routes &routes() { return m_routes; }
    // Where screens put their panels: over everything under the header, for a small screen needs all of that room.
    QQuickItem *panelLayer() const { return m_panelLayer; }

    void push(Screen screen, const ViewData &data = {}, Slide slide = Slide::Left);
    // Pushes the work-order list, and takes the work order's box and bars away.
    void showFavorites(const ViewData &data = {}, Slide slide = Slide::Left);
    // For a frame's own navigator.
    ViewNavigator::Factory screenFactory();

    // A toast that outlives the screen that asks for it.
    void generalMessage(const QString &text, std::chrono::milliseconds duration = Toasts::usualDuration);
    void headerFavorites();
    void offerRefreshIfOnline();
    void eraseDataSelected();

    void offlineErrorAction() { enterState("offlineErr"); }
    void loadingwoxml() { enterState("loadingWoxmls"); }
    void readywoxml() { enterState("State1"); }
    void enterState(const QString &state);
    void leaveState(const QString &state);
    // After a refused re-login nothing but closing is left.
    bool isRefused() const { return state() == "userFail"; }

    void multipleCommit(const QStringList &expenseIds);
    void punchListmultipleCommit(const QStringList &punchItemIds);

    // The fault of a call that no screen is waiting for.
    void takeBackgroundFault();

public slots:
    void goBack();
    void tapRefresh();
    void tapMenu();
    void setMenuOpen(bool open);
    void choose(MainContainer::MenuItem item);

signals:
    void changed();

private:
    void followSynchronisation();
    void showAgain(std::initializer_list<Screen> screens);
    void openExpenses();
    void openSettings();
    void flash(bool &mark, const std::function<void()> &afterwards = {});

    ViewNavigator &m_navigator;
    ScreenFactory m_screenFactory;
    Header m_header{session()};
    RefreshGroup m_refresh;
    SearchBar m_search{*this};
    AddBars m_bars{*this};
    PendingPictures m_uploads{*this};
    ServerSession m_server{*this};
    Routes m_routes{*this};
    QQuickItem *m_panelLayer = nullptr;
    bool m_menuOpen = false;
    bool m_menuMarked = false;
    bool m_backMarked = false;
    QString m_afterNotice; // A question that came while a notice was shown.
    QMetaObject::Connection m_showAgainOnceFree;
    ViewNavigator m_viewSimple{screenFactory(), this}; // Last: its screens use the rest until they are gone.
};
