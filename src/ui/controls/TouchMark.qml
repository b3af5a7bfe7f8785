import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// The mark behind a flat button that is under the pointer, pressed or reached with the keyboard.
Rectangle {
    id: mark

    required property T.AbstractButton button
    property bool marked
    property bool dark
    readonly property bool strong: marked || button.down

    visible: strong || button.visualFocus || (button.enabled && button.hovered)
    radius: Theme.smallRadius
    color: dark ? Theme.headerHighlight : strong ? Theme.pressed : Theme.highlight

    FocusRing { visible: mark.button.visualFocus; radius: mark.radius }
}
