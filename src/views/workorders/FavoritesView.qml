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

    // Only the favourites shown without rows say so; a search that found nothing leaves the list empty and bare.
    StatusPanel {
        objectName: "emptyNote"
        visible: page.screen.state === "nofavorites"
        kind: StatusPanel.Empty
        title: qsTr("You have no favorites yet")
        text: qsTr("Search for a work order from the menu, and tap its star to keep it here.")
    }
}
