import QtQuick
import Tarnwell.Theme

PushButton {
    id: button

    readonly property string suffix: Theme.density === 320 ? "320" : ""

    objectName: "login"
    text: qsTr("Sign In")
    normalSource: Theme.asset("btnlogin" + suffix)
    pressedSource: Theme.asset("btnlogin_push" + suffix)
    pixelsPerUnit: 2
    opacity: 1

    // Carries the picture's colour on to the width of the form.
    background: Rectangle {
        radius: Theme.radius
        color: button.state === "iconpush" ? Theme.primaryPressed : Theme.primary
    }

    // Fading the button itself would let the picture's edges show against the background.
    Rectangle {
        anchors.fill: parent
        z: 1
        visible: !button.enabled
        radius: Theme.radius
        color: Theme.surface
        opacity: 1 - Theme.disabledOpacity
    }
}
