import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// A line of text to type, under its caption.
T.TextField {
    id: field

    property string caption

    Layout.fillWidth: true
    implicitWidth: Theme.menuWidth
    implicitHeight: topInset + Theme.controlHeight
    topInset: caption ? Math.ceil(label.height) + Theme.space8 : 0
    topPadding: topInset
    leftPadding: Theme.space16
    rightPadding: Theme.space16
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.body.font
    color: enabled && !readOnly ? Theme.text : Theme.textMuted
    selectionColor: Theme.primary
    selectedTextColor: Theme.textOnHeader
    selectByMouse: true
    Accessible.name: caption || placeholderText

    background: FieldFrame {
        focused: field.activeFocus
        locked: field.readOnly || !field.enabled
    }

    StyledText {
        id: label
        width: field.width
        text: field.caption
        look: Theme.captionStrong
        maximumLineCount: 1
    }

    StyledText {
        anchors { fill: parent; topMargin: field.topInset }
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        visible: !field.length && !field.preeditText
        text: field.placeholderText
        color: Theme.textMuted
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
    }
}
