PushButton {
    objectName: "cancel"
    baseName: "btnCancel"
    text: qsTr("Cancel")
}
