PushButton {
    objectName: "select"
    baseName: "btnSelect"
    text: qsTr("Select")
}
