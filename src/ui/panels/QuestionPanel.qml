import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Theme

Panel {
    id: panel

    property alias text: label.text
    property alias labelName: label.objectName
    readonly property alias yes: yesButton
    readonly property alias no: noButton

    signal accepted
    signal rejected

    buttons: [
        Components.No { id: noButton; onClicked: panel.rejected() },
        Components.Yes { id: yesButton; onClicked: panel.accepted() }
    ]

    StyledText {
        id: label
        Layout.fillWidth: true
        topPadding: Theme.space8
        bottomPadding: Theme.space8
        lineHeight: 1.15
        horizontalAlignment: panel.title || panel.sideways ? Text.AlignLeft : Text.AlignHCenter
    }
}
