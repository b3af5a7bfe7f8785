import QtMultimedia
import QtQuick
import Tarnwell.App
import Tarnwell.Components as Components
import Tarnwell.Ui

Backdrop {
    id: view

    required property QtMediaSource media

    color: Theme.pictureStage

    Component.onCompleted: media.startViewfinder(viewfinder)

    VideoOutput {
        id: viewfinder

        anchors { fill: parent; bottomMargin: buttons.height + 2 * Theme.space16 }
    }

    Row {
        id: buttons

        anchors { bottom: parent.bottom; bottomMargin: Theme.space16; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.space12

        Components.Cancel { onClicked: view.media.cancel() }
        PrimaryButton {
            objectName: "btnShutter"
            iconName: "camera"
            text: qsTr("Take picture")
            onClicked: view.media.takePicture()
        }
    }

    Shortcut {
        sequences: ["Back", "Escape"]
        onActivated: view.media.cancel()
    }
}
