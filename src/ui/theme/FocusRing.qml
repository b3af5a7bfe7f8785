import QtQuick

// Shows which control the keyboard is on.
Rectangle {
    anchors.fill: parent
    radius: Theme.radius
    color: "transparent"
    border.color: Theme.brand
    border.width: Theme.focusLine
}
