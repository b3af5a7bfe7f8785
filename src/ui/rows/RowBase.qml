import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Theme

// What every row shares: its height, its touch feedback and, outside a Card, a frame of its own.
T.ItemDelegate {
    id: row

    property bool framed: {
        let ancestor = parent
        while (ancestor && !(ancestor instanceof CardColumn))
            ancestor = ancestor.parent
        return !ancestor
    }
    // Whether a tap does anything.
    property bool interactive: true
    property real minimumHeight: Theme.rowHeight

    Layout.fillWidth: true
    implicitWidth: Theme.menuWidth
    implicitHeight: Math.max(minimumHeight, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    horizontalPadding: Theme.space16
    verticalPadding: Theme.space12
    hoverEnabled: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus

    background: Rectangle {
        radius: Theme.radius
        color: row.framed ? Theme.surface : "transparent"
        border.color: Theme.border
        border.width: row.framed ? Theme.hairline : 0

        TouchMark {
            anchors { fill: parent; margins: Theme.space4 }
            opacity: row.interactive || row.highlighted ? 1 : 0
            button: row
            marked: row.highlighted
        }
    }
}
