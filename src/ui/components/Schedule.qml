MenuTile {
    objectName: "schedule"
    baseName: "schedule"
    text: qsTr("Schedule")
}
