PushButton {
    objectName: "close"
    baseName: "btnClose"
    text: qsTr("Close")
}
