import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Theme

// Asks where a picture is to come from.
Panel {
    id: panel

    signal cameraClicked
    signal galleryClicked
    signal cancelled

    buttons: Components.Cancel { onClicked: panel.cancelled() }

    RowLayout {
        Layout.bottomMargin: Theme.hairline
        spacing: Theme.space12

        SquareButtonSkinIcon {
            objectName: "btnCamera"
            Layout.fillWidth: true
            text: qsTr("Camera")
            onClicked: panel.cameraClicked()
        }
        SquareButtonSkinIcon {
            objectName: "btnGallery"
            Layout.fillWidth: true
            text: qsTr("Gallery")
            iconName: "gallery"
            onClicked: panel.galleryClicked()
        }
    }
}
