import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// A row of a list or a card. Its children are controls at its right end.
RowBase {
    id: row

    default property alias trailing: trailingRow.data
    property string title
    property string subtitle
    property string subtitleName
    property string detail
    property string iconName
    property string iconTone: "primary"
    property bool chevron
    property int maximumLines: 2
    property TextStyle titleLook: Theme.bodyStrong
    property TextStyle detailLook: Theme.bodyMuted

    text: title
    verticalPadding: Theme.space8
    Accessible.description: subtitle

    contentItem: RowLayout {
        spacing: Theme.space12

        Icon { visible: name !== ""; name: row.iconName; tone: row.iconTone }
        TextPair {
            Layout.topMargin: Theme.space4
            Layout.bottomMargin: Theme.space4
            upper { text: row.title; look: row.titleLook; maximumLineCount: row.maximumLines }
            lower.objectName: row.subtitleName
            lower { text: row.subtitle; look: Theme.caption; maximumLineCount: row.maximumLines }
        }
        StyledText {
            Layout.maximumWidth: row.width / 2
            visible: text !== ""
            text: row.detail
            look: row.detailLook
            maximumLineCount: 2
            horizontalAlignment: Text.AlignRight
        }
        RowLayout {
            id: trailingRow
            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.space4
        }
        Chevron { visible: row.chevron }
    }
}
