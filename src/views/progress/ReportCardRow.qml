import QtQuick
import QtQuick.Layouts
import Tarnwell.Ui

// A section of a report card: its name and what it holds. A cancelled report's rows are struck through.
RowBase {
    id: row

    property string caption
    property string detail
    property string secondDetail
    property string iconName
    property bool struck
    property bool chevron: true

    text: caption
    verticalPadding: Theme.space8
    Accessible.description: detail

    contentItem: RowLayout {
        spacing: Theme.space12

        Icon { name: row.iconName; tone: "primary" }
        StruckText {
            Layout.fillWidth: true
            // The section's name stays whole; a long detail wraps instead.
            Layout.minimumWidth: implicitWidth
            text: row.caption
            look: Theme.body
            struck: row.struck
            maximumLineCount: 1
        }
        ColumnLayout {
            Layout.maximumWidth: row.availableWidth * 0.6
            spacing: 0

            StruckText {
                Layout.alignment: Qt.AlignRight
                Layout.maximumWidth: row.availableWidth * 0.6
                text: row.detail
                look: Theme.orangeTextLargeMiddle
                struck: row.struck
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 2
            }
            StruckText {
                Layout.alignment: Qt.AlignRight
                Layout.maximumWidth: row.availableWidth * 0.6
                visible: text !== ""
                text: row.secondDetail
                look: Theme.orangeTextLargeMiddle
                struck: row.struck
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 1
            }
        }
        Chevron { opacity: row.chevron ? 1 : 0 }
    }
}
