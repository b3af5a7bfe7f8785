MenuTile {
    objectName: "contacts"
    baseName: "contacts"
    text: qsTr("Team Members")
}
