MenuTile {
    objectName: "submittals"
    baseName: "sub"
    text: qsTr("Submittals")
}
