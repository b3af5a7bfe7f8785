pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// One wheel of a DateSpinner. It asks for an entry with `picked`, and rests on `shownIndex`.
ListView {
    id: wheel

    property int shownIndex
    // What the entries say; without names they count up from `firstNumber`.
    property var names: []
    property int firstNumber: 1
    property real entryHeight: Theme.touchTarget

    signal picked(int index)

    function settleSoon() {
        Qt.callLater(settle) // qmllint disable type
    }

    function settle() {
        currentIndex = shownIndex
        positionViewAtIndex(shownIndex, ListView.Center)
    }

    function step(by: int) {
        if (shownIndex + by >= 0 && shownIndex + by < count)
            picked(shownIndex + by)
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: false
    snapMode: ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (height - entryHeight) / 2
    preferredHighlightEnd: preferredHighlightBegin + entryHeight
    highlightMoveDuration: Theme.fadeDuration
    Accessible.role: Accessible.SpinBox

    onCurrentIndexChanged: if (moving && currentIndex >= 0 && currentIndex !== shownIndex) picked(currentIndex)
    onShownIndexChanged: if (!moving) currentIndex = shownIndex
    onMovementEnded: currentIndex = shownIndex
    onCountChanged: settleSoon()
    onHeightChanged: settleSoon()
    Component.onCompleted: settle()
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)

    delegate: T.AbstractButton {
        id: entry

        required property int index

        width: wheel.width
        height: wheel.entryHeight
        focusPolicy: Qt.NoFocus
        text: wheel.names[index] ?? wheel.firstNumber + index
        onClicked: wheel.picked(index)

        contentItem: StyledText {
            text: entry.text
            look: entry.ListView.isCurrentItem ? Theme.orangeTextLargeMiddle : Theme.bodyMuted
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
