ArrowButton {
    objectName: "right_arrow"
    baseName: "ico_rightArrowbutton"
    text: qsTr("Next day")
}
