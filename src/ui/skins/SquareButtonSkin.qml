import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// A plain button with a label, painted with three gradients: its shadow, its face and its lower edge.
T.Button {
    id: button

    property size minimumSize: Qt.size(75, 50)

    implicitWidth: Math.max(minimumSize.width, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minimumSize.height, implicitContentHeight + topPadding + bottomPadding)
    Layout.minimumWidth: minimumSize.width
    Layout.minimumHeight: minimumSize.height
    horizontalPadding: Theme.space16
    verticalPadding: Theme.space12
    hoverEnabled: true

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { stop3.color: "#BBBDBD"; stop4.color: "#9FA0A1" }
        },
        State {
            name: "down"
            PropertyChanges {
                stop1.color: "#00FFFFFF"
                stop2.color: "#80FFFFFF"
                stop3.color: "#AAAAAA"
                stop4.color: "#929496"
                stop5.color: Qt.rgba(0, 0, 0, 0.6375)
                stop6.color: Qt.rgba(0, 0, 0, 0.85)
            }
        },
        State {
            name: "disabled"
            PropertyChanges { button.opacity: 0.5 }
        }
    ]

    background: Item {
        Rectangle {
            y: Theme.hairline
            width: parent.width
            height: parent.height
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { id: stop1; position: 0; color: "#00000000" }
                GradientStop { id: stop2; position: 1; color: "#14000000" }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            border.color: Theme.controlBorder
            gradient: Gradient {
                GradientStop { id: stop3; position: 0; color: Theme.surface }
                GradientStop { id: stop4; position: 1; color: Theme.page }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors { leftMargin: Theme.radius; rightMargin: Theme.radius }
            height: Theme.hairline
            gradient: Gradient {
                GradientStop { id: stop5; position: 0; color: "#08000000" }
                GradientStop { id: stop6; position: 1; color: "#10000000" }
            }
        }
        FocusRing { visible: button.visualFocus }
    }

    contentItem: StyledText {
        objectName: "labelDisplay"
        text: button.text
        look: Theme.bodyStrong
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
