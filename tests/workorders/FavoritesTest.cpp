#include "store/PendingQueues.h"
#include "support/Device.h"
#include "support/SamplePictures.h"

namespace {

void search(Device &device, const QString &text)
{
    device.choose("menusearch");
    device.type("txtToSearch", text);
    device.tap("actionSearch");
}

QByteArray favouritesFile(Device &device)
{
    QFile file(device.context().store.absolutePath(files::favorites.in(device.scope())));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasFolder(Device &device, const QString &workorder)
{
    return device.context().store.exists(device.scope().forWorkorder(workorder).workorderFolder());
}

} // namespace

class FavoritesTest : public QObject
{
    Q_OBJECT

private slots:
    void anOfflineRestartShowsTheListAndOpensTheWorkorder()
    {
        Office office;
        Device device(office);
        QCOMPARE(office.lastCall("getFavorites_v2").mid(0, 3), QStringList({"101", "ridgeline", ""}));
        device.openWorkorder();
        office.setOffline(true);
        device.restart();
        device.openWorkorder();
        QCOMPARE(device.text("lblID"), "2400117 (In Progress)");
        device.tap("imgPunchList");
        QVERIFY(device.findNear("Pending", "(4)"));
    }

    // An opening that fails leaves the favourites usable, and neither a dead zone nor the back key leaves the hub
    // waiting.
    void aFaultLeavesTheListUsable()
    {
        Office office;
        Device device(office);
        office.misbehave("GetMilestoneLst", Mishap::DropBefore);
        device.tap("2400117");
        QCOMPARE(device.hubState() + ' ' + device.state(), "State1 favorites");
        QVERIFY(device.sees("2400117") && device.sees("Summit Electric"));

        office.misbehave("GetMilestoneLst", Mishap::Hold, 2);
        device.tap("2400117");
        QCOMPARE(device.hubState(), "loadingWoxmls");
        device.press(Qt::Key_Escape);
        QCOMPARE(device.hubState(), "State1");
        device.tap("2400117");
        device.context().session.setOnline(false);
        QCOMPARE(device.hubState(), "State1");
        device.goOnline();
        device.tap("2400117");
        QCOMPARE(device.screen(), "MenuWorkorder");
    }

    // A search that ends without an answer says so in place of rows, with the search box open or closed: an empty
    // list would read as a search that found nothing, and the stored rows as what it found. Going offline ends it at
    // once, and a reply that comes after that changes nothing.
    void aFailedSearchSaysSo_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("barOpen");
        QTest::newRow("fault, box open") << "fault" << true;
        QTest::newRow("service unreachable, box closed") << "unreachable" << false;
        QTest::newRow("gone offline, box closed") << "offline" << false;
        QTest::newRow("connection lost with the call out, box open") << "lost" << true;
        QTest::newRow("connection lost with the call out, box closed") << "lost" << false;
    }

    void aFailedSearchSaysSo()
    {
        QFETCH(QString, ending);
        QFETCH(bool, barOpen);
        Office office;
        Device device(office);
        const QByteArray stored = favouritesFile(device);
        office.misbehave("getFavorites_v2", ending == "fault" ? Mishap::SoapFault : Mishap::Hold);
        search(device, "2400");
        if (!barOpen)
            device.tap("closeSearch");
        if (ending == "unreachable") {
            // The device still counts as online: only the call fails.
            office.setOffline(true);
            device.settle();
            QVERIFY(device.context().session.user.isOnline);
        } else if (ending == "offline") {
            device.goOffline();
        } else if (ending == "lost") {
            // The call is still out, and would end only in its timeout.
            device.context().session.setOnline(false);
            device.settle();
            QCOMPARE(office.held("getFavorites_v2"), 1);
        }

        const auto saysSo = [&] {
            QVERIFY(device.sees("loadFailed") && device.sees("The data could not be fetched"));
            QVERIFY(!device.sees("loading") && !device.sees("emptyNote"));
            for (const char *row : {"2400117", "2400152", "2300981", "Summit Electric"})
                QVERIFY2(!device.sees(row), row);
        };
        saysSo();
        QCOMPARE(device.state(), "favorites");
        QCOMPARE(device.sees("txtToSearch"), barOpen);
        // No toast of the search's; going offline has the hub's own.
        QCOMPARE(device.takeToasts(), ending == "offline" ? QStringList{"You are in Offline Mode"} : QStringList());
        QCOMPARE(favouritesFile(device), stored);

        if (ending == "lost") {
            office.release("getFavorites_v2");
            device.settle();
            saysSo();
            QVERIFY(device.takeToasts().isEmpty());
        }

        // The menu's favourites bring the list back.
        office.setOffline(false);
        device.goOnline();
        device.choose("menufavorites");
        QVERIFY(device.sees("favoriteList") && device.sees("2400117"));
        device.tap("2400117");
        QCOMPARE(device.screen(), "MenuWorkorder");
    }

    // A download of the favourites that fails, asked for by the refresh button or by the hub after a fault of its
    // own, shows those on the device and says so; without them it says that they could not be fetched. The file stays
    // as it was.
    void aFailedRefreshShowsTheCopyOnTheDevice_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("onDevice"); // "rows", "none" (a file without rows), "" (no file)
        QTest::newRow("refresh, fault") << "fault"
                                        << "rows";
        QTest::newRow("refresh, connection lost with the call out") << "lost"
                                                                    << "rows";
        QTest::newRow("start, the re-login and the download fail") << "start"
                                                                   << "rows";
        QTest::newRow("refresh, fault, no favourites on the device") << "fault"
                                                                     << "none";
        QTest::newRow("refresh, fault, no file") << "fault"
                                                 << "";
    }

    void aFailedRefreshShowsTheCopyOnTheDevice()
    {
        QFETCH(QString, ending);
        QFETCH(QString, onDevice);
        Office office;
        Device device(office);
        if (onDevice == "none") {
            const auto favourites = std::exchange(office.company().favourites, {});
            device.refresh();
            QCOMPARE(device.state(), "nofavorites");
            office.company().favourites = favourites;
        } else if (onDevice.isEmpty()) {
            QVERIFY(QFile::remove(device.context().store.absolutePath(files::favorites.in(device.scope()))));
        }
        const QByteArray stored = favouritesFile(device);
        device.takeToasts();

        if (ending == "start") {
            office.misbehave("GetNewLoginID_v2", Mishap::SoapFault);
            office.misbehave("getFavorites_v2", Mishap::SoapFault);
            device.restart();
            QCOMPARE(office.calls("getFavorites_v2").size(), 2);
        } else {
            office.misbehave("getFavorites_v2", ending == "fault" ? Mishap::SoapFault : Mishap::Hold);
            device.refresh();
            if (ending == "lost") {
                device.context().session.setOnline(false);
                device.settle();
                QCOMPARE(office.held("getFavorites_v2"), 1);
            }
        }

        QVERIFY(!device.sees("loading") && !device.sees("loadingsync"));
        QCOMPARE(favouritesFile(device), stored);
        if (onDevice.isEmpty()) {
            QCOMPARE(device.state(), "favorites");
            QVERIFY(device.sees("loadFailed") && !device.sees("emptyNote"));
            QVERIFY(device.takeToasts().isEmpty());
            return;
        }
        QCOMPARE(device.takeToasts(), {"The data could not be fetched. This is the copy on this device."});
        QVERIFY(!device.sees("loadFailed"));
        if (onDevice == "none") {
            QCOMPARE(device.state(), "nofavorites");
            QVERIFY(device.sees("emptyNote"));
            return;
        }
        const auto showsTheCopy = [&] {
            QCOMPARE(device.state(), "favorites");
            QVERIFY(device.sees("favoriteList") && device.sees("2400117") && device.sees("Summit Electric"));
        };
        showsTheCopy();
        if (ending == "lost") {
            // A reply that comes after that changes nothing on screen, not even under a question.
            device.tapNear("2400117", "imgFavorite");
            office.release("getFavorites_v2");
            device.settle();
            QCOMPARE(device.state(), "removeFavorites");
            device.tap("no");
            showsTheCopy();
            QVERIFY(device.takeToasts().isEmpty());
            device.goOnline();
        }
        device.tap("2400117");
        QCOMPARE(device.screen(), "MenuWorkorder");
    }

    // A fault of the rights while the list's own call is out leaves the list waiting for that call: its answer shows
    // what was found, its failure says so. A fault that comes once the results show leaves them.
    void anotherFaultWaitsForTheListsOwnCall()
    {
        Office office;
        Device device(office);
        office.misbehave("GetPermissions", Mishap::SoapFault);
        office.misbehave("getFavorites_v2", Mishap::Hold);
        search(device, "2400152");
        QCOMPARE(device.state(), "loadingFavorites");
        QVERIFY(device.sees("loading") && !device.sees("2300981"));
        office.release("getFavorites_v2");
        device.settle();
        QCOMPARE(device.state(), "search");
        QVERIFY(device.sees("searchList") && device.findNear("2400152", "imgFavorite") && !device.sees("2300981"));
        device.tapNear("2400152", "imgFavorite");
        device.tap("yes");
        QVERIFY(device.state() == "search" && device.findNear("2400152", "imgNoFavorite"));
        device.tap("closeSearch");

        // The same for the favourites' download.
        office.misbehave("GetPermissions", Mishap::SoapFault);
        office.misbehave("getFavorites_v2", Mishap::Hold);
        device.refresh();
        QCOMPARE(device.state(), "loadingFavorites");
        QVERIFY(device.sees("loading") && !device.sees("2400117"));
        office.release("getFavorites_v2");
        device.settle();
        QCOMPARE(device.state(), "favorites");
        QVERIFY(device.sees("2400117") && device.takeToasts().isEmpty());

        office.misbehave("GetPermissions", Mishap::SoapFault);
        office.misbehave("getFavorites_v2", Mishap::SoapFault);
        search(device, "2400152");
        QVERIFY(device.sees("loadFailed") && !device.sees("searchList") && !device.sees("favoriteList"));
        device.tap("closeSearch");

        // A fault of the rights after the search's answer.
        office.misbehave("GetPermissions", Mishap::Hold);
        search(device, "2400152");
        QCOMPARE(device.state(), "search");
        QCOMPARE(office.waitingCallers(), 1);
        office.setOffline(true);
        device.settle();
        QCOMPARE(office.waitingCallers(), 0);
        QCOMPARE(device.state(), "search");
        QVERIFY(device.sees("searchList") && device.findNear("2400152", "imgNoFavorite") && !device.sees("loadFailed"));
    }

    // An opening from a search's results that fails says so: this view never read the favourites, and an empty list
    // would read as a search that found nothing.
    void aFailedOpeningLeavesTheListAsItWas_data()
    {
        QTest::addColumn<QString>("text"); // searched for; none for the favourites
        QTest::addColumn<bool>("barOpen");
        QTest::newRow("favourites") << "" << false;
        QTest::newRow("results") << "2400152" << true;
        QTest::newRow("results, bar closed") << "2400152" << false;
    }

    // The work order could not be fetched, not the list: what was found stays, under its search.
    void aFailedOpeningLeavesTheListAsItWas()
    {
        QFETCH(QString, text);
        QFETCH(bool, barOpen);
        Office office;
        Device device(office);
        // By its title: the search box holds the number too.
        const QString row = text.isEmpty() ? "Cedar Valley Medical Clinic" : "Alder Falls Library Renovation";
        if (!text.isEmpty())
            search(device, text);
        if (!barOpen && device.sees("txtToSearch"))
            device.tap("closeSearch");
        const QString state = device.state();
        device.takeToasts();
        office.misbehave("GetMilestoneLst", Mishap::DropBefore);
        device.tap(row);
        QCOMPARE(device.takeToasts(), {"The data could not be fetched"});
        QCOMPARE(device.state(), state);
        QVERIFY(device.sees(row) && !device.sees("loadFailed"));
        QCOMPARE(device.sees("txtToSearch"), barOpen);
        if (barOpen)
            QCOMPARE(device.text("txtToSearch"), text);
    }

    // A search that finds nothing shows an empty list; a user without favourites is told how to keep one.
    void theEmptyListsOfTheHomeScreen()
    {
        Office office;
        Device device(office);
        search(device, "no such work order");
        QCOMPARE(device.state(), "search");
        QVERIFY(!device.sees("2400117"));
        QVERIFY(!device.sees("searchList") && !device.sees("emptyNote") && !device.sees("loadFailed"));

        device.tap("closeSearch");
        office.company().favourites.clear();
        device.refresh();
        QCOMPARE(device.state(), "nofavorites");
        QVERIFY(device.sees("emptyNote") && device.sees("You have no favorites yet"));
    }

    void searchingAndAdding()
    {
        Office office;
        Device device(office);
        QVERIFY(device.context().store.saveNodeToXMLFile(files::favoritesSync.in(device.scope()),
                                                         {{"WorkorderId", "2400203"}}));
        office.misbehave("RemoveFavoriteList", Mishap::ReplyZero, Office::always);
        // An empty search brings the user's own favourites, asked for with the search-by value as the search box has
        // it.
        QFile::remove(device.context().store.absolutePath(files::favorites.in(device.scope())));
        search(device, "");
        QCOMPARE(office.lastCall("getFavorites_v2").value(2), "");
        QCOMPARE(office.lastCall("getFavorites_v2").value(4), "Workorder");
        QCOMPARE(device.rows(files::favorites).size(), 4);

        device.type("txtToSearch", "24002");
        device.tap("actionSearch");
        QCOMPARE(office.lastCall("getFavorites_v2").value(4), "Workorder");
        QCOMPARE(device.rows(files::favorites).size(), 4);

        QVERIFY(!device.isSelected("2400203"));
        device.tapNear("2400203", "imgNoFavorite");
        QCOMPARE(device.text("lblAddRemove"), "Do you want to add the Workorder 2400203 to your Favorites?");
        QVERIFY(device.isSelected("2400203"));
        office.misbehave("AddFavorite_v2", Mishap::SoapFault);
        device.takeToasts();
        device.tap("yes");
        QCOMPARE(device.state(), "addFavorites");
        QCOMPARE(device.takeToasts(), {"Error updating..."});
        office.misbehave("AddFavorite_v2", Mishap::Hold);
        device.tap("yes");
        device.tap("yes");
        QCOMPARE(office.held("AddFavorite_v2"), 1);
        office.release("AddFavorite_v2");
        device.settle();

        QCOMPARE(office.lastCall("AddFavorite_v2"),
                 QStringList({"ridgeline", "101", "2400203", "Workorders", "2400203"}));
        QCOMPARE(device.state(), "favorites");
        QVERIFY(device.findNear("2400203", "imgFavorite") && !device.sees("txtToSearch"));
        QVERIFY(device.rows(files::favoritesSync).isEmpty());
    }

    // The disk's own message says that the favourite was not stored, and nothing else.
    void aFavouriteThatCouldNotBeStoredSaysSoOnce()
    {
        Office office;
        Device device(office);
        search(device, "24002");
        device.tapNear("2400203", "imgNoFavorite");
        device.takeToasts();
        device.hardware.disk.full = true;
        device.tap("yes");
        device.hardware.disk.full = false;
        const QStringList toasts = device.takeToasts();
        QCOMPARE(toasts.size(), 1);
        QVERIFY(toasts.first().startsWith("Could not save on this device"));
        QCOMPARE(device.state(), "addFavorites");
    }

    void removingOnlineAndOffline()
    {
        Office office;
        Device device(office);
        device.openWorkorder("2400152");
        search(device, "2400152");
        device.tap("imgFavorite");
        device.tap("yes");
        QCOMPARE(office.lastCall("RemoveFavorite_v2"), QStringList({"ridgeline", "101", "Workorders", "2400152"}));
        QVERIFY(device.state() == "search" && device.sees("imgNoFavorite"));
        QVERIFY(!hasFolder(device, "2400152"));

        device.tap("closeSearch");
        device.choose("menufavorites");
        device.goOffline();
        for (const char *row : {"2300981", "Summit Electric"}) {
            device.tapNear(row, "imgFavorite");
            device.tap("yes");
            QVERIFY(!device.sees(row));
        }
        device.goOnline();
        office.misbehave("RemoveFavoriteList", Mishap::SoapFault);
        device.refresh();
        QVERIFY(!device.sees("2300981"));
        device.choose("menufavorites");
        QCOMPARE(office.lastCall("RemoveFavoriteList"), {"ridgeline,101,2300981|ridgeline,101,9001"});
        QVERIFY(!device.has(files::favoritesSync));
    }

    // While the back office is asked, the menu still works: the work order can be opened again and work saved in it.
    // The end of the call, an answer or the loss of the network, takes the favourite away and leaves that work.
    void workSavedWhileARemovalIsOutStays_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered") << true;
        QTest::newRow("gone offline") << false;
    }

    void workSavedWhileARemovalIsOutStays()
    {
        QFETCH(bool, answered);
        Office office;
        Device device(office);
        device.openWorkorder("2400117");
        device.back();
        office.misbehave("RemoveFavorite_v2", Mishap::Hold);
        device.tapNear("2400117", "imgFavorite");
        device.tap("yes");
        QCOMPARE(office.held("RemoveFavorite_v2"), 1);
        QVERIFY(!hasFolder(device, "2400117"));

        office.misbehave("savePunchList_v3", Mishap::Hold);
        device.choose("menufavorites");
        QVERIFY(containsRow(device.rows(files::favorites), {{"ID", "2400117"}}));
        device.openWorkorder("2400117");
        device.tap("imgPunchList");
        device.tap("grppunchlist");
        device.tap("Location");
        device.tap("Level 2");
        device.tap("Description");
        device.type("txtDescription", "Saved meanwhile");
        device.tap("btncontinue");
        device.tap("btnSavePunchList");
        QCOMPARE(office.held("savePunchList_v3"), 1);

        if (answered) {
            office.release("RemoveFavorite_v2");
            device.settle();
        } else {
            device.goOffline();
        }
        QVERIFY(!containsRow(device.rows(files::favorites), {{"ID", "2400117"}}));
        QCOMPARE(device.rows(files::favoritesSync).size(), answered ? 0 : 1);
        const Rows items = rowsMatching(device.rows(files::punchList), {{"PunchDescription", "Saved meanwhile"}});
        QCOMPARE(items.size(), 1);
        QVERIFY(containsRow(device.rows(kinds::punchItems.queue), {{"LocalPunchId", items[0]["WorkorderPunchID"]}}));

        // What waits there is no longer a favourite's, and the list asks about it.
        device.choose("menufavorites");
        QCOMPARE(device.text("lblAddRemove"), "Workorder ''2400117'' was remove from your favorites and you have "
                                              "synchronized data. Would you like be sync?");
    }

    void unsentDataGoesOnlyAfterAYesToTheWarning()
    {
        Office office;
        Device device(office);
        leaveUnsentItem(device, "2400152");
        device.tap("no");

        device.choose("menuSettings");
        device.tap("grpClearData");
        QCOMPARE(device.text("lblclearMessage"),
                 "You have synchronized data which will be lost if you select ''yes''.");
        device.tap("no");
        device.goOffline();
        device.back();

        for (const char *answer : {"no", "yes"}) {
            QVERIFY(hasFolder(device, "2400152"));
            device.tapNear("2400152", "imgFavorite");
            device.tap("yes");
            QCOMPARE(device.text("lblAddRemove"),
                     "You have synchronized data which will be lost if you remove this Workorder from your Favorites.");
            device.tap(answer);
            QCOMPARE(device.state(), "favorites");
        }
        QVERIFY(!hasFolder(device, "2400152"));
    }

    void aFormerFavouriteIsSentBeforeItGoes()
    {
        Office office;
        Device device(office);
        leaveUnsentItem(device, "2400152");
        device.tap("no");
        office.company().favourites.removeIf(
            [](const demo::Record &favourite) { return favourite["ID"] == "2400152"; });
        // Back from a work order the list comes from its file, and the refresh waits for the network to be found.
        QVERIFY(!device.sees("refreshSection"));
        device.goOffline();
        device.goOnline();
        device.refresh();
        QCOMPARE(device.text("lblAddRemove"), "Workorder ''2400152'' was remove from your favorites and you have "
                                              "synchronized data. Would you like be sync?");
        QVERIFY(device.sees("loadingsync") && !device.sees("btnSync"));
        device.tap("no");
        QVERIFY(device.sees("btnSync"));
        device.refresh();
        device.tap("yes");
        QCOMPARE(office.uploads().size(), 1);
        QVERIFY(hasFolder(device, "2400152"));
        device.refresh();
        QVERIFY(!hasFolder(device, "2400152"));
    }

    void yesSendsThePicturesOfAllFavourites()
    {
        Office office;
        Device device(office);
        leaveUnsentItem(device, "2400117");
        leaveUnsentItem(device, "2400152");
        QCOMPARE(device.hubState(), "pendingimagesAll");
        device.tap("yes");
        QCOMPARE(office.uploads().size(), 2);
    }

    void theQuestionWaitsForANotice()
    {
        Office office;
        Device device(office);
        leaveUnsentItem(device, "2400117");
        office.company().messageType = "message";
        office.company().message = "Closed on Saturday";
        device.restart();
        QCOMPARE(device.hubState(), "userMessage");
        device.tap("closeMessage");
        QCOMPARE(device.hubState(), "pendingimagesAll");
        device.tap("yes");
        QCOMPARE(office.uploads().size(), 1);
    }

    // A company's id may be a work order's too, and that work order's folder is not the company's.
    void removingACompanyDeletesNoFolder()
    {
        Office office;
        office.replyWithRows("getFavorites_v2",
                             {{{"ID", "2400117"}, {"Source", "Workorders"}, {"Favorite", "1"}, {"Title", "Clinic"}},
                              {{"ID", "2400117"}, {"Source", "Company"}, {"Favorite", "1"}, {"Title", "Namesake"}}});
        Device device(office);
        device.openWorkorder("2400117");
        device.back();
        device.tapNear("Namesake", "imgFavorite");
        device.tap("yes");
        QCOMPARE(device.rows(files::favorites).size(), 1);
        QVERIFY(hasFolder(device, "2400117"));
    }

    // A company's id may be a work order's. Its removal, queued offline, neither hides that work order from the next
    // download, with its folder then cleaned up, nor is it dropped unsent when that work order is added.
    void aQueuedCompanyRemovalLeavesTheWorkorderOfItsId_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("download") << false;
        QTest::newRow("adding the work order") << true;
    }

    void aQueuedCompanyRemovalLeavesTheWorkorderOfItsId()
    {
        QFETCH(bool, adding);
        Office office;
        office.replyWithRows("getFavorites_v2", {{{"ID", "2400117"},
                                                  {"Source", "Workorders"},
                                                  {"Favorite", adding ? "" : "1"},
                                                  {"Title", "Clinic"},
                                                  {"Status", "In Progress"}},
                                                 {{"ID", "2400117"},
                                                  {"Source", "Company"},
                                                  {"Favorite", "1"},
                                                  {"Title", "Namesake"},
                                                  {"EntityID", "9001"}}});
        Device device(office);
        if (!adding) {
            device.openWorkorder("2400117");
            device.back();
        }
        device.goOffline();
        device.tapNear("Namesake", "imgFavorite");
        device.tap("yes");
        QCOMPARE(device.rows(files::favoritesSync).size(), 1);

        office.misbehave("RemoveFavoriteList", Mishap::SoapFault, Office::always);
        device.goOnline();
        if (adding) {
            device.tapNear("Clinic", "imgNoFavorite");
            device.tap("yes");
            QCOMPARE(office.lastCall("AddFavorite_v2"),
                     QStringList({"ridgeline", "101", "2400117", "Workorders", "2400117"}));
            QCOMPARE(device.rows(files::favoritesSync).size(), 1);
        } else {
            device.refresh();
            QCOMPARE(device.state(), "favorites");
            QVERIFY(containsRow(device.rows(files::favorites), {{"ID", "2400117"}, {"Source", "Workorders"}}));
            QVERIFY(hasFolder(device, "2400117"));
            QVERIFY(device.sees("Clinic") && !device.sees("Namesake"));
        }

        // The back office gets the company's removal as it always did.
        office.behave();
        device.choose("menufavorites");
        QCOMPARE(office.lastCall("RemoveFavoriteList"), {"ridgeline,101,2400117"});
        QVERIFY(!device.has(files::favoritesSync));
    }

    void anIdThatCannotNameAFolderOpensAndDeletesNothing()
    {
        Office office;
        office.replyWithRows("getFavorites_v2", {{{"ID", ".."}, {"Source", "Workorders"}, {"Favorite", "1"}}});
        Device device(office);
        device.tap("..");
        QCOMPARE(device.takeToasts(), {"This work order cannot be opened, because its number is not valid."});
        device.tap("imgFavorite");
        device.tap("yes");
        QVERIFY(device.has(files::expenses) && device.rows(files::favorites).isEmpty());
    }
};

QTEST_MAIN(FavoritesTest)
#include "FavoritesTest.moc"
