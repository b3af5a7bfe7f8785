import QtQuick
import Tarnwell.Theme

// The view menu: a column of ViewMenuItems that drops from the header's right end.
Item {
    id: menu

    property bool open
    default property alias items: contentGroup.data
    readonly property bool landscape: width > height

    signal dismissed

    anchors.fill: parent
    visible: open || chromeGroup.opacity > 0

    state: (!open ? "closed" : enabled ? "normal" : "disabled") + (landscape ? "AndLandscape" : "")
    states: [
        State { name: "normal" },
        State { name: "normalAndLandscape" },
        State {
            name: "disabled"
            PropertyChanges { menu.opacity: 0.5 }
        },
        State { name: "disabledAndLandscape" },
        State { name: "closed" },
        State { name: "closedAndLandscape" }
    ]

    Backdrop {
        objectName: "background"
        anchors.topMargin: Theme.headerHeight
        opacity: chromeGroup.opacity
    }
    // The header keeps its colour, and a tap on it closes the menu like any other tap outside.
    Backdrop {
        visible: menu.open
        color: "transparent"
        onClicked: menu.dismissed()
    }

    Sheet {
        id: chromeGroup
        objectName: "chromeGroup"
        anchors { right: parent.right; rightMargin: Theme.space8 }
        y: Theme.headerHeight - (1 - opacity) * Theme.space16
        width: Theme.menuWidth
        height: Math.min(scroller.contentHeight, menu.height - Theme.headerHeight - Theme.space8)
        opacity: menu.open ? 1 : 0
        enabled: menu.open
        Accessible.role: Accessible.PopupMenu

        Behavior on opacity {
            enabled: Theme.animated
            NumberAnimation { duration: Theme.fadeDuration }
        }

        // Squares the upper corners, so that the menu hangs from the header.
        Rectangle {
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        Scroller {
            id: scroller
            anchors.fill: parent
            contentHeight: contentGroup.height

            Column {
                id: contentGroup
                objectName: "contentGroup"
                width: scroller.width
                topPadding: Theme.space4
                bottomPadding: Theme.space4
            }
        }
    }
}
