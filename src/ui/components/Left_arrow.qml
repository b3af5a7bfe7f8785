ArrowButton {
    objectName: "left_arrow"
    baseName: "ico_leftArrowbutton"
    text: qsTr("Previous day")
}
