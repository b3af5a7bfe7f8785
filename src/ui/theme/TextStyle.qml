import QtQuick

QtObject {
    property color color
    property int size: 19
    property int weight: Font.Normal

    // Without hinting a text takes the same room at every density.
    readonly property font font: Qt.font({
        family: "Inter", pixelSize: size, weight: weight, hintingPreference: Font.PreferNoHinting
    })
}
