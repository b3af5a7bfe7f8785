import QtQuick
import Tarnwell.Theme

// The square button with a camera, or another icon, above its label.
SquareButtonSkin {
    id: button

    property string iconName

    minimumSize: Qt.size(150, 130)
    topPadding: picture.y + picture.height

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.space24
        visible: button.enabled
        source: Theme.asset(button.iconName ? `icon_${button.iconName}_primary` : "TakePhoto")
        pixelsPerUnit: 2
    }
}
