import QtQuick
import QtQuick.Layouts
import Tarnwell.Ui

// A line above a screen's content that says what is shown. Its children are controls at its right end.
Item {
    id: bar

    default property alias controls: trailing.data
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias subtitle: subheading.text

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.controlHeight, row.implicitHeight) + Theme.space12

    RowLayout {
        id: row

        anchors { top: parent.top; topMargin: Theme.space12; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth(bar.width)
        spacing: Theme.space12

        ColumnLayout {
            spacing: 0

            StyledText {
                id: heading

                Layout.fillWidth: true
                look: Theme.title
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
            StyledText {
                id: subheading

                Layout.fillWidth: true
                visible: text !== ""
                look: Theme.caption
                maximumLineCount: 1
            }
        }

        RowLayout {
            id: trailing

            Layout.fillWidth: false
            spacing: Theme.space8
        }
    }
}
