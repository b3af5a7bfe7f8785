import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// The two texts of a row, one above the other. An empty one takes no room.
Item {
    readonly property alias upper: upperText
    readonly property alias lower: lowerText

    Layout.fillWidth: true
    implicitHeight: lowerText.y + (lowerText.text ? lowerText.height : 0)

    StyledText { id: upperText; width: parent.width }
    StyledText {
        id: lowerText
        y: !upperText.text ? 0 : upperText.height + (text ? Theme.space4 : 0)
        width: parent.width
    }
}
