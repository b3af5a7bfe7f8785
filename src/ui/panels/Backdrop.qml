import QtQuick
import Tarnwell.Theme

// Dims what lies under it and keeps the pointer from it.
Rectangle {
    id: backdrop

    signal clicked

    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onClicked: backdrop.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
