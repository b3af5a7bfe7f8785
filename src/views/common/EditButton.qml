import QtQuick
import Tarnwell.Components as Components
import Tarnwell.Ui

// The way from a record's view to its form.
IconButton {
    text: qsTr("Edit")

    Row {
        leftPadding: Theme.space12
        rightPadding: Theme.space12
        spacing: Theme.space8

        Components.Edit { objectName: "icedit"; anchors.verticalCenter: parent.verticalCenter }
        StyledText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Edit"); look: Theme.link }
    }
}
