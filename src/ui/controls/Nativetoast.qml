import QtQuick
import Tarnwell.Theme

// A short message. It takes no input, and whoever shows it removes it.
Rectangle {
    id: toast

    property alias text: label.text

    width: Math.min(400, parent?.width ?? 400)
    height: Math.max(80, Math.ceil(label.height))
    radius: 10
    color: Qt.rgba(0, 0, 0, 0.75)
    border { color: "#565252"; width: 4 }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    StyledText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: toast.width
        padding: Theme.space16
        look: TextStyle { color: "#EDEDED"; size: 18 }
        horizontalAlignment: Text.AlignHCenter
    }
}
