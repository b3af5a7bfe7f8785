import QtQuick
import QtQuick.Layouts
import Tarnwell.Ui

// One expense of the list: its commit box, what it was for, when, how much, and where it stands.
RowBase {
    id: row

    required property int index
    required property string description
    required property string date
    required property string amount
    required property string status
    required property bool hasReceipt
    required property bool isTickable
    required property bool isTicked

    signal opened
    signal ticked(bool ticked)

    leftPadding: Theme.space8
    rightPadding: Theme.space8
    highlighted: isTicked
    text: description
    Accessible.description: date + ", " + amount + ", " + status
    onClicked: opened()

    contentItem: RowLayout {
        spacing: Theme.space8

        Item {
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget

            TickBox {
                objectName: "chkCommit"
                anchors.fill: parent
                visible: row.isTickable
                checked: row.isTicked
                text: qsTr("Select for commit")
                Accessible.name: text
                onClicked: row.ticked(!row.isTicked)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.space4

            StyledText {
                objectName: "lblDescription"
                Layout.fillWidth: true
                text: row.description
                look: Theme.bodyStrong
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space12

                StyledText { objectName: "lblDate"; text: row.date; look: Theme.caption; maximumLineCount: 1 }
                // Shrinks, and is cut, rather than push the row beyond the screen. Whole widths, or the layout cuts
                // an amount that fits.
                StyledText {
                    objectName: "lblAmount"
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: row.amount
                    look: Theme.captionStrong
                    maximumLineCount: 1
                }
                Icon {
                    objectName: "icoReceipt"
                    visible: row.hasReceipt
                    name: "receipt"
                    size: Theme.smallIconSize
                    tone: "muted"
                    Accessible.name: qsTr("Receipt")
                }
                Item { Layout.fillWidth: true }
            }
        }
        StyledText {
            objectName: "lblStatus"
            text: row.status
            look: row.status === "Draft" ? Theme.statusDraft : row.status === "Committed" ? Theme.statusCommitted
                                                                                           : Theme.caption
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
        }
        Chevron {}
    }
}
