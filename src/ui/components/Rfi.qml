MenuTile {
    objectName: "rfi"
    baseName: "rfi"
    text: qsTr("RFIs")
}
