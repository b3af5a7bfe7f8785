import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// One action of an AddBar. Its child is its icon.
T.Button {
    id: tile

    default property alias content: holder.data
    property bool marked
    // Whether it looks ready, which a bar that is blocked as a whole leaves as it was.
    property bool lit: enabled

    Layout.fillWidth: true
    Layout.fillHeight: true
    // The same for all, so that a bar is shared out evenly.
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.addBarHeight
    hoverEnabled: true

    background: Item {
        TouchMark {
            anchors { fill: parent; margins: Theme.space4 }
            button: tile
            marked: tile.marked
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: tile.x > 0
            source: Theme.asset(tile.enabled ? "upseparatorline" : "upseparatorline_white")
        }
    }

    contentItem: Item {
        opacity: tile.lit ? 1 : Theme.disabledOpacity

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.space4

            Row { id: holder; anchors.horizontalCenter: parent.horizontalCenter }
            StyledText {
                width: parent.width
                text: tile.text
                look: Theme.captionStrong
                color: Theme.text
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
