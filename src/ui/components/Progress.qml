MenuTile {
    objectName: "progress"
    baseName: "progress"
    text: qsTr("Daily Progress")
}
