import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// A scrolling column of cards and rows, above a bar of buttons.
PageBase {
    id: page

    default property alias content: column.data
    property alias buttons: buttonRow.data
    // What opens over the whole page.
    property alias panels: overlay.data
    property alias spacing: column.spacing
    property real maximumWidth: Theme.formWidth
    // Whether content that is shorter than the page stands in its middle.
    property bool centered
    readonly property Item focusedItem: Window.activeFocusItem

    function revealSoon() {
        Qt.callLater(revealFocusedItem) // qmllint disable type
    }

    function revealFocusedItem() {
        let ancestor = focusedItem
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent
        // A button takes the focus as it is pressed, and must not move away from under the finger.
        if (!ancestor || scroller.height <= 0 || (focusedItem as T.AbstractButton)?.down)
            return
        const top = focusedItem.mapToItem(scroller.contentItem, 0, 0).y - Theme.space16
        const bottom = top + focusedItem.height + 2 * Theme.space16
        const nearest = Math.min(top, Math.max(scroller.contentY, bottom - scroller.height))
        scroller.contentY = Math.max(0, Math.min(nearest, scroller.contentHeight - scroller.height))
    }

    onFocusedItemChanged: revealSoon()
    onHeightChanged: revealSoon()

    Scroller {
        id: scroller
        width: page.width
        height: page.height - bar.height
        contentHeight: column.height + 2 * Theme.space16

        ColumnLayout {
            id: column
            x: Math.round((page.width - width) / 2)
            y: Math.max(Theme.space16, page.centered ? Math.round((scroller.height - height) / 2) : 0)
            width: Math.min(page.maximumWidth, Theme.contentWidth(page.width))
            spacing: Theme.space16
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: page.width
        height: buttonRow.visibleChildren.length > 0 ? buttonRow.height + 2 * Theme.space12 : 0
        color: Theme.surface
        clip: true

        Hairline { width: parent.width }
        RowLayout {
            id: buttonRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, column.width)
            spacing: Theme.space12
        }
    }

    Item { id: overlay; anchors.fill: parent }
}
