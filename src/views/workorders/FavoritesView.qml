pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Ui
import Tarnwell.Workorders

ScreenPage {
    id: page

    required property Favorites screen

    view: screen

    ListPage {
        id: list

        // A search that failed leaves the favourites as this view read them: none.
        objectName: page.screen.searchMode && page.screen.state !== "favorites" ? "searchList" : "favoriteList"
        visible: count > 0
        model: page.screen.rows
        // A tapped row is the selected one, on which a question then acts.
        delegate: FavoritesRenderer {
            width: ListView.view.width
            onOpened: {
                list.currentIndex = index
                page.screen.openRow(index)
            }
            onMarkerTapped: {
                list.currentIndex = index
                page.screen.tapMarker(index)
            }
        }

        Connections {
            target: page.screen
            function onRowAdded(index: int) { list.currentIndex = index }
        }
    }

    StatusPanel {
        // After a failed search the list stays empty, without a word.
        readonly property bool searchFailed: page.screen.searchMode && page.screen.state === "favorites"

        visible: list.count === 0 && page.screen.state !== "alertsyncMEssage" && !searchFailed
        kind: StatusPanel.Empty
        title: page.screen.searchMode ? qsTr("Nothing was found") : qsTr("You have no favorites yet")
        text: page.screen.searchMode ? qsTr("Try another text, or search by something else.")
                                     : qsTr("Search for a work order from the menu, and tap its star to keep it here.")
    }
}
