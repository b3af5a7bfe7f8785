import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// A module of the work order: a card that lights up under the pointer and takes the size that it is given.
T.Button {
    id: tile

    property string baseName
    property alias highlightName: highlight.objectName
    readonly property url source: Theme.picture(state === "iconpush" ? baseName + "_push" : baseName)

    implicitWidth: Theme.tileSize
    implicitHeight: Theme.tileSize
    padding: Theme.space8
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    state: enabled && (hovered || down) ? "iconpush" : "iconnormal"
    states: [
        State { name: "iconnormal" },
        State { name: "iconpush" }
    ]

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.border

        FocusRing {
            id: highlight
            visible: tile.highlighted || tile.visualFocus || tile.state === "iconpush"
            border.color: Theme.primary
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.space12

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                source: tile.source
            }
            StyledText {
                width: parent.width
                text: tile.text
                look: Theme.bodyStrong
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
            }
        }
    }
}
