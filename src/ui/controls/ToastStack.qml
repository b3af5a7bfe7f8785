pragma ComponentBehavior: Bound
import QtQuick

// The toasts of a view from the bottom up, of which the last shows: a list of strings, or a model with the role `text`.
Item {
    id: stack

    property alias model: toasts.model
    readonly property int bottomMargin: 50

    anchors.fill: parent

    Repeater {
        id: toasts

        Nativetoast {
            required property int index
            required property var model
            property size area: Qt.size(stack.width, stack.height)

            objectName: "toast"
            text: model.text ?? model.modelData ?? model.display ?? ""
            x: Math.round((area.width - width) / 2)
            y: area.height - height - stack.bottomMargin
            z: index
            // A toast is translucent: those that wait under it would garble its text.
            visible: index === toasts.count - 1

            // It stays where it first appeared.
            Component.onCompleted: {
                if (area.height > 0)
                    area = Qt.size(area.width, area.height)
            }
        }
    }
}
