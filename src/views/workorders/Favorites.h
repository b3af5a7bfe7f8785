#pragma once

#include "DownloadChain.h"
#include "views/common/ModuleView.h"

// The hub's home screen: the user's favourite work orders and companies, or what a search has found.
//
// States: "loadingFavorites", "favorites", "search", "nofavorites", "nonetwork", and the questions "addFavorites",
// "removeFavorites" and "alertsyncMEssage".
class Favorites : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *rows MEMBER m_rows CONSTANT)
    Q_PROPERTY(bool searchMode MEMBER m_searchMode NOTIFY changed)

public:
    Favorites(MainContainer &hub, const ViewData &data);

    void open() override;
    bool isInterruptible() const override { return ModuleView::isInterruptible() && !m_opening; }

public slots:
    void openRow(int index);
    void tapMarker(int index);

signals:
    void changed();
    void rowAdded(int index);

private:
    void loadExpenseRights();
    void getDataView();
    void search(const QString &text);
    void showFavoriteView();
    void showStoredFavorites();
    void showList(const QString &state);
    void takeFault();
    void failList();
    void showFailedCover();

    void askAboutFormerFavorite(const QString &id);
    void addFavorite(const Row &row);
    void RemoveFavorite(const Row &row);
    void remove(const Row &row);
    void ask(const QString &state, const QString &question, const std::function<void()> &yes,
             const std::function<void()> &no = {});

    void goToGeneralCompany(const Row &row);
    void goToGeneralWO(const Row &row);
    void stopChains();

    RowListModel *const m_rows;
    QPointer<DownloadChain> m_chain;
    bool m_searchMode = false;
    bool m_opening = false;
    // The search or the favourites' download is out, and its answer or failure decides what the list shows. Going
    // offline ends it, and an answer after that changes nothing on screen.
    bool m_listCallOut = false;
    bool m_answered = false; // The question on screen has its answer, which is being carried out.
};
