/*
 * Walks what surrounds the work on a work order: sign-in and the forgotten password, the notices
 * and settings of the first screen, and the search, opening and removal of work orders. Each
 * function starts its own device, then mixes taps and typing with at(), which checks the screen
 * reached. Office data and mishaps are set before the tap, refresh or restart that is to meet
 * them, so those pairs must stay together.
 */
#include "Walk.h"

#include "store/PendingQueues.h"

void walkSignIn(Walk &walk)
{
    // An empty user leaves the device signed out, so the walk begins at the login screen.
    Device &device = walk.start({.user = {}});
    walk.at("Login");
    device.signIn("dana", "wrong");
    walk.at("Login", "toast");

    device.tap("lnkForgot");
    walk.at("ForgetPassword");
    device.type("txtUsername", "dana");
    device.type("txtCompany", "ridgeline");
    device.tap("btnSubmmit");
    walk.at("ForgetPassword", "question");
    device.tap("btnSubmmit2");
    walk.at("ForgetPassword", "wrong");
    device.back();
    device.tap("lnkForgot");
    device.type("txtUsername", "dana");
    device.type("txtCompany", "ridgeline");
    walk.office.misbehave("ForgetPassGetQuestion", Mishap::SoapFault);
    device.tap("btnSubmmit");
    walk.at("ForgetPassword", "toast-fault");
    device.back();

    // The reply is held and not released, so the login screen is still waiting when its picture is
    // taken. Nothing can follow this step on the same device.
    walk.office.misbehave("LogintoTarnwell_v2", Mishap::Hold);
    device.signIn("dana");
    walk.at("Login", "loading");
}

void walkHub(Walk &walk)
{
    demo::Company &company = walk.office.company();
    // The message has to be in place before the device starts, because the notice is already up on
    // the first screen.
    company.messageType = "message";
    company.message = "The back office is closed for maintenance on Saturday from 6 to 9 in the morning.";
    Device &device = walk.start();
    walk.at("Favorites", "notice");
    device.tap("closeMessage");

    device.tap("menugroup");
    walk.at("Favorites", "menu");
    device.tap("menuSettings");
    walk.at("MenuSettings");
    device.tap("grpData");
    walk.at("MenuSettings", "data");
    device.tap("cancel");
    device.tap("grpClearData");
    walk.at("MenuSettings", "dataclear");
    device.tap("no");

    device.openWorkorder();
    walk.at("MenuWorkorder");

    company.messageType = "versionalert";
    company.numberVersion = "2.0.0";
    company.message = "Version 2.0 is out. Please update.";
    // The office's new message and version number only matter once the app asks again, which the
    // restart makes it do.
    device.restart();
    walk.at("Favorites", "update");

    // The password kept on the device no longer fits the account, so the sign-in that the restart
    // makes by itself is refused.
    device.hardware.secrets.secrets["txtPassword"] = "changed";
    device.restart();
    walk.at("Favorites", "userFail");
}

void walkWorkorders(Walk &walk)
{
    Device &device = walk.start();
    walk.at("Favorites");

    device.choose("menusearch");
    walk.at("Favorites", "searchBy");
    device.type("txtToSearch", "24");
    device.tap("actionSearch");
    walk.at("Favorites", "search");
    walk.office.misbehave("GetLocations", Mishap::DropBefore);
    device.tap("2400152");
    walk.at("Favorites", "toast-openingFailed");
    device.tapNear("2400203", "imgNoFavorite");
    walk.at("Favorites", "addFavorites");
    device.tap("no");
    device.type("txtToSearch", "Summit");
    device.tap("Company");
    device.tap("actionSearch");
    walk.at("Favorites", "companies");
    device.type("txtToSearch", "no such work order");
    device.tap("actionSearch");
    walk.at("Favorites", "nothingFound");
    walk.office.misbehave("getFavorites_v2", Mishap::SoapFault);
    device.tap("actionSearch");
    walk.at("Favorites", "searchFailed");
    device.tap("closeSearch");
    device.choose("menufavorites");
    // The mishap set for the search was spent on that one call, so the refresh needs its own.
    walk.office.misbehave("getFavorites_v2", Mishap::SoapFault);
    device.refresh();
    walk.at("Favorites", "toast-refreshFailed");

    walk.office.misbehave("GetLocations", Mishap::Hold);
    device.tap("2400152");
    walk.at("Favorites", "opening");
    // The opening has to finish before a picture is queued below, since the queue lives in the
    // folder of the open work order.
    walk.office.release("GetLocations");
    device.settle();

    Change change(device.context().store);
    // This one unsent picture causes both the question on leaving the work order and the warning
    // on removing it from the favourites.
    punchList_AddPending(change, device.scope(), "5101", QueuedPicture{"before", "wall.jpg"});
    // Without the work order open, there is no folder to queue in.
    QVERIFY(change.commit() || walk.exploring);
    device.back();
    walk.at("Favorites", "pendingPictures");
    device.tap("no");
    device.tapNear("2400152", "imgFavorite");
    walk.at("Favorites", "removeFavorites");
    device.tap("yes");
    walk.at("Favorites", "unsentWarning");

    // Only the office forgets the favourites. The device still holds its work orders, so the next
    // refresh finds one that is no longer a favourite and asks about it.
    walk.office.company().favourites.clear();
    // Back from a work order, the refresh waits for the network to be found.
    device.goOffline();
    device.goOnline();
    device.refresh();
    walk.at("Favorites", "formerFavorite");
    device.tap("no");
    walk.at("Favorites", "nofavorites");

    device.goOffline();
    device.choose("menusearch");
    device.tap("actionSearch");
    walk.at("Favorites", "nonetwork");
}
