import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// One choice of a list. The background stays white: the mark and the colour of the text say which is chosen.
RowBase {
    id: row

    property string detail
    property bool selected

    width: ListView.view?.width ?? implicitWidth
    minimumHeight: Theme.controlHeight + Theme.space4
    horizontalPadding: Theme.space24
    framed: false
    Accessible.selected: selected

    state: selected ? "selected" : "normal"
    states: [
        State { name: "normal" },
        State { name: "selected" }
    ]

    contentItem: RowLayout {
        spacing: Theme.space12

        Icon { visible: row.selected; name: "check"; tone: "accent" }
        TextPair {
            upper { text: row.text; look: row.selected ? Theme.orangeTextLargeMiddle : Theme.body; maximumLineCount: 2 }
            lower { text: row.detail; look: Theme.caption; maximumLineCount: 1 }
        }
    }

    Hairline {
        visible: row.y > (row.ListView.view?.originY ?? 0)
        x: row.leftPadding
        width: row.availableWidth
    }
}
