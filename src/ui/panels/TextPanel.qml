import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components

// Edits a copy of `text`, which only `confirmed` hands back.
Panel {
    id: panel

    property string text
    readonly property alias draft: box.text
    property alias readOnly: box.readOnly
    property alias boxName: box.objectName
    // Whether the box takes the focus as the panel opens.
    property bool focuses: true
    // "continue" or "save"
    property string confirmButton: "continue"

    signal confirmed(string text)
    signal cancelled

    function beginEditing() {
        box.text = text
        if (visible && !readOnly && focuses)
            box.focusAtEnd()
        else
            box.focus = false
    }

    onTextChanged: beginEditing()
    onVisibleChanged: beginEditing()
    onReadOnlyChanged: beginEditing()
    onFocusesChanged: beginEditing()
    Component.onCompleted: beginEditing()

    buttons: [
        Components.Cancel { onClicked: panel.cancelled() },
        Components.Btncontinue {
            visible: !panel.readOnly && panel.confirmButton === "continue"
            onClicked: panel.confirmed(box.text)
        },
        Components.Save {
            visible: !panel.readOnly && panel.confirmButton === "save"
            onClicked: panel.confirmed(box.text)
        }
    ]

    TextBox {
        id: box
        Layout.fillHeight: true
        Accessible.name: panel.title
    }
}
