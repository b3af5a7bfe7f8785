import QtQuick
import Tarnwell.Theme

// The box around something that the user types in.
Rectangle {
    property bool focused
    property bool locked

    radius: Theme.smallRadius
    color: locked ? Theme.page : Theme.surface
    border.color: locked ? Theme.border : focused ? Theme.primary : Theme.controlBorder
    border.width: focused && !locked ? Theme.focusLine : Theme.hairline
}
