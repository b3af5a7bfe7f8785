PushButton {
    objectName: "btncontinue"
    baseName: "btnContinue"
    text: qsTr("Continue")
}
