import QtQuick
import QtQuick.Templates as T

// A list to pick from. Its owner keeps `chosenIndex`; a tap only reports `picked`.
ListView {
    property int chosenIndex: -1

    signal picked(int index)

    function showChosenSoon() {
        Qt.callLater(showChosen) // qmllint disable type
    }

    function showChosen() {
        if (chosenIndex >= 0 && chosenIndex < count)
            positionViewAtIndex(chosenIndex, ListView.Center)
    }

    implicitHeight: contentHeight
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    onVisibleChanged: showChosenSoon()
    onHeightChanged: if (!moving) showChosenSoon()
    onCountChanged: showChosenSoon()
    onChosenIndexChanged: showChosenSoon()

    T.ScrollIndicator.vertical: ScrollMark {}
}
