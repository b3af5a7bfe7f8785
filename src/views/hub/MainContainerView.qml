import QtQuick
import Tarnwell.Hub
import Tarnwell.Navigation
import Tarnwell.Ui

Rectangle {
    id: hub

    required property MainContainer screen

    color: Theme.page

    HeaderView {
        id: header

        width: hub.width
        hub: hub.screen
    }

    ViewHost {
        id: host

        objectName: "viewSimple"
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: bars.top }
        visible: hub.screen.state !== "userFail" && hub.screen.state !== "offlineErr"
        navigator: hub.screen.viewSimple
        slideDuration: Theme.slideDuration
    }

    AddBarsView {
        id: bars

        anchors.bottom: parent.bottom
        width: hub.width
        bars: hub.screen.bars
        uploads: hub.screen.uploads
    }

    Item {
        id: panelLayer

        anchors { fill: parent; topMargin: Theme.headerHeight }
        visible: host.visible
        Component.onCompleted: hub.screen.panelLayer = panelLayer
    }

    HubPanels {
        anchors { fill: parent; topMargin: Theme.headerHeight }
        hub: hub.screen
    }

    SearchBarView {
        anchors.fill: parent
        search: hub.screen.search
        choosing: hub.screen.state === "searchBy"
    }

    CustomViewMenuSkin {
        open: hub.screen.menuOpen
        onDismissed: hub.screen.setMenuOpen(false)

        ViewMenuItem {
            objectName: "menufavorites"
            enabled: !hub.screen.refused
            text: qsTr("Favorites")
            picture: "ic_menu_favorites"
            onClicked: hub.screen.choose(MainContainer.FavoritesItem)
        }
        ViewMenuItem {
            objectName: "menusearch"
            enabled: !hub.screen.refused
            text: qsTr("Search")
            picture: "ic_menu_search"
            onClicked: hub.screen.choose(MainContainer.SearchItem)
        }
        ViewMenuItem {
            objectName: "menuExpenses"
            enabled: !hub.screen.refused
            text: qsTr("Expenses")
            picture: "ic_menu_expenses"
            onClicked: hub.screen.choose(MainContainer.ExpensesItem)
        }
        ViewMenuItem {
            objectName: "menuforgetme"
            enabled: !hub.screen.refused
            text: qsTr("Forget me")
            picture: "ic_menu_forgetme"
            onClicked: hub.screen.choose(MainContainer.ForgetMeItem)
        }
        ViewMenuItem {
            objectName: "menuSettings"
            enabled: !hub.screen.refused
            text: qsTr("Settings")
            picture: "ic_menu_settings"
            onClicked: hub.screen.choose(MainContainer.SettingsItem)
        }
        ViewMenuItem {
            objectName: "menuClose"
            text: qsTr("Close")
            picture: "ic_menu_close"
            onClicked: hub.screen.choose(MainContainer.CloseItem)
        }
    }

    Shortcut {
        enabled: hub.enabled
        sequences: ["Back", "Escape"]
        onActivated: hub.screen.goBack()
    }

    Shortcut {
        enabled: hub.enabled
        sequences: ["Menu", "F10"]
        onActivated: hub.screen.setMenuOpen(true)
    }
}
