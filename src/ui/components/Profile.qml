MenuTile {
    objectName: "profile"
    baseName: "profile"
    text: qsTr("Profile")
}
