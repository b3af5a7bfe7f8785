pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// Rows that belong together, with a line between them. A `padded` card holds texts, fields or pictures instead.
Rectangle {
    id: card

    default property alias content: column.data
    property string title
    property bool padded
    readonly property int padding: padded ? Theme.space16 : 0

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.border

    CardColumn {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: card.padded ? Theme.space16 : Theme.hairline

        StyledText {
            Layout.fillWidth: true
            visible: card.title !== ""
            padding: Theme.space16 - card.padding
            text: card.title
            look: Theme.bodyStrong
            Accessible.role: Accessible.Heading
        }
    }

    Repeater {
        model: card.padded ? 0 : column.children.length

        Hairline {
            required property int index
            readonly property Item row: column.children[index] ?? null

            visible: row !== null && row.visible && row.y > 0 && row.height > 0
            x: Theme.space16
            y: row ? row.y - (row.Layout.topMargin || 0) - height : 0
            width: card.width - 2 * x
        }
    }
}
