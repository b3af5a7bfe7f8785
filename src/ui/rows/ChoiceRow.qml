import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// A line of a form whose value is chosen in a panel. A locked line is grey and takes no tap.
RowBase {
    id: row

    property string caption
    property string value
    property TextStyle look: Theme.body
    property bool picked
    property bool locked
    // Has the look of a locked line, and still opens.
    property bool muted
    // Keeps its look, and opens nothing any more.
    property bool settled
    property int maximumLines: 2

    enabled: !locked && !settled
    text: caption
    Accessible.role: Accessible.Button
    Accessible.description: value

    contentItem: RowLayout {
        spacing: Theme.space12

        TextPair {
            upper { text: row.caption; look: row.value ? Theme.caption : Theme.body }
            lower.text: row.value
            lower.look: row.locked || row.muted ? Theme.greyTextLargeMiddle : row.look
            lower.maximumLineCount: row.maximumLines
        }
        Icon { visible: row.picked; name: "check"; tone: "accent" }
        Chevron { visible: !row.settled; name: row.locked ? "lock" : "chevron" }
    }
}
