import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// Several lines of text, which scroll.
FocusScope {
    id: box

    property alias text: editor.text
    property alias readOnly: editor.readOnly
    property string placeholderText
    // A tap puts the caret after the last character, wherever it lands.
    property bool caretToEndOnTap

    function focusAtEnd() {
        editor.cursorPosition = editor.length
        editor.forceActiveFocus()
    }

    Layout.fillWidth: true
    implicitWidth: Theme.menuWidth
    implicitHeight: 3 * Theme.rowHeight

    Timer {
        id: caretToEnd
        interval: 0
        onTriggered: editor.cursorPosition = editor.length
    }

    FieldFrame {
        anchors.fill: parent
        focused: editor.activeFocus
        locked: editor.readOnly
    }

    Scroller {
        anchors { fill: parent; margins: Theme.focusLine }

        T.TextArea.flickable: T.TextArea {
            id: editor
            implicitHeight: contentHeight + topPadding + bottomPadding
            focus: true
            padding: Theme.space12
            font: Theme.body.font
            color: Theme.text
            selectionColor: Theme.primary
            selectedTextColor: Theme.textOnHeader
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            // After the release, which places the caret where it lands.
            onReleased: {
                if (box.caretToEndOnTap)
                    caretToEnd.restart()
            }
            Accessible.name: box.Accessible.name || box.placeholderText

            StyledText {
                width: editor.width
                padding: editor.padding
                visible: !editor.length && !editor.preeditText
                text: box.placeholderText
                color: Theme.textMuted
            }
        }
    }
}
