import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// The switch between the two kinds of expense.
T.Switch {
    id: control

    readonly property int thumbSize: 50

    text: checked ? qsTr("Overhead Expenses") : qsTr("Project Expenses")
    implicitWidth: Theme.menuWidth
    implicitHeight: thumbSize + 2 * Theme.space4
    leftPadding: checked ? Theme.space8 : height
    rightPadding: checked ? height : Theme.space8
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: Rectangle {
        width: control.width
        height: control.height
        radius: height / 2
        color: control.checked ? Theme.primary : Theme.highlight
        border.color: control.checked ? Theme.primary : Theme.controlBorder

        Rectangle {
            x: Theme.space4 + control.visualPosition * (parent.width - width - 2 * Theme.space4)
            anchors.verticalCenter: parent.verticalCenter
            width: control.thumbSize
            height: control.thumbSize
            radius: height / 2
            color: control.checked ? Theme.surface : Theme.primary

            Behavior on x {
                enabled: !control.down
                NumberAnimation { duration: Theme.fadeDuration }
            }

            Icon {
                anchors.centerIn: parent
                name: "swap"
                tone: control.checked ? "primary" : "light"
                size: Theme.smallIconSize
            }
        }
        FocusRing { visible: control.visualFocus; radius: height / 2 }
    }

    contentItem: StyledText {
        z: 1
        text: control.text
        look: Theme.bodyStrong
        color: control.checked ? Theme.textOnHeader : Theme.primary
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
