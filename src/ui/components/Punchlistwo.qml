MenuTile {
    objectName: "punchlistwo"
    baseName: "punchlist"
    text: qsTr("Punch List")
}
