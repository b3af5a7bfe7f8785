import QtQuick
import Tarnwell.Theme

Rectangle {
    id: box

    property bool checked

    implicitWidth: Theme.iconSize + Theme.focusLine
    implicitHeight: implicitWidth
    radius: Theme.smallRadius
    color: checked ? Theme.primary : Theme.surface
    border.color: checked ? Theme.primary : Theme.controlBorder
    border.width: Theme.focusLine

    Icon {
        anchors.centerIn: parent
        visible: box.checked
        name: "check"
        tone: "light"
        size: Theme.smallIconSize
    }
}
