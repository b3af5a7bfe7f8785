PushButton {
    objectName: "save"
    baseName: "btnSave"
    text: qsTr("Save")
}
