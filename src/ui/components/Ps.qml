MenuTile {
    objectName: "ps"
    baseName: "ps"
    text: qsTr("Plans & Specs")
}
