PushButton {
    objectName: "no"
    baseName: "btnNo"
    text: qsTr("No")
}
