import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// The main action of a page or panel; with `secondary`, one that stands back beside it.
T.Button {
    id: button

    property string iconName
    property bool secondary

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.space24
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Theme.radius
        border.color: button.secondary ? Theme.controlBorder : color
        color: button.secondary ? (button.down ? Theme.pressed : button.hovered ? Theme.highlight : Theme.surface)
                                : (button.down ? Theme.primaryPressed : button.hovered ? Theme.header : Theme.primary)

        FocusRing { visible: button.visualFocus }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.space12

            Icon {
                visible: name !== ""
                name: button.iconName
                tone: button.secondary ? "primary" : "light"
            }
            StyledText {
                Layout.fillWidth: true
                text: button.text
                look: Theme.bodyStrong
                color: button.secondary ? Theme.primary : Theme.textOnHeader
                maximumLineCount: 1
            }
        }
    }
}
