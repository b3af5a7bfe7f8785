import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// A value to read, under its caption. As a `link` it invites a tap. Its children are controls at its right end.
RowBase {
    id: row

    default property alias trailing: trailingRow.data
    property string caption
    property string value
    property TextStyle look: link ? Theme.link : Theme.body
    property int maximumLines: 1000
    property bool link
    property string iconName

    interactive: link
    text: caption
    Accessible.role: link ? Accessible.Link : Accessible.StaticText
    Accessible.description: value

    contentItem: RowLayout {
        spacing: Theme.space12

        TextPair {
            upper { text: row.caption; look: Theme.caption }
            lower { text: row.value; look: row.look; maximumLineCount: row.maximumLines }
        }
        Icon { visible: name !== ""; name: row.iconName; tone: row.link ? "primary" : "muted" }
        RowLayout {
            id: trailingRow
            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.space4
        }
    }
}
