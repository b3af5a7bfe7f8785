import QtQuick
import Tarnwell.Theme

// A picture at full size, to drag and zoom.
Item {
    id: panel

    property url source

    signal closed

    function fit() {
        image.x = 0
        image.y = 0
        image.scale = 1
    }

    objectName: "parentContaner"
    anchors.fill: parent
    clip: true
    onVisibleChanged: fit()
    onSourceChanged: fit()

    Backdrop {
        color: Theme.pictureStage

        GestureImage {
            id: image
            objectName: "image"
            width: panel.width
            height: panel.height
            // A photo is large: it is held only while it shows, and read anew as its file may have been replaced.
            source: panel.visible ? panel.source : ""
            cache: false
            asynchronous: true
        }
    }

    GIFPlayerComponent {
        anchors.centerIn: parent
        visible: image.status === Image.Loading
        url: Theme.busyAnimation
    }

    StyledText {
        anchors.centerIn: parent
        visible: image.status === Image.Error
        text: qsTr("The picture could not be loaded.")
        color: Theme.textOnHeader
    }

    PrimaryButton {
        objectName: "lblClose"
        anchors { top: parent.top; right: parent.right; margins: Theme.space16 }
        text: qsTr("Close")
        iconName: "close"
        onClicked: panel.closed()
    }
}
