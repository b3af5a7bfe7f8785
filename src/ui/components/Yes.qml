PushButton {
    objectName: "yes"
    baseName: "btnYes"
    text: qsTr("Yes")
}
