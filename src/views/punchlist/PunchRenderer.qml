import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Ui

RowBase {
    id: row

    required property int index
    required property string description
    required property string location
    required property bool isDraft
    required property bool isEditable
    required property bool isTicked

    signal viewed
    signal edited
    signal ticked(bool ticked)

    leftPadding: isDraft ? Theme.space8 : Theme.space16
    rightPadding: Theme.space8
    highlighted: isTicked
    text: description
    Accessible.description: location
    onClicked: viewed()

    contentItem: RowLayout {
        spacing: Theme.space4

        TickBox {
            objectName: "chckPunchID"
            visible: row.isDraft
            checked: row.isTicked
            text: qsTr("Select for commit")
            onClicked: row.ticked(!row.isTicked)
        }
        TextPair {
            upper { text: row.description; look: Theme.bodyStrong; maximumLineCount: 3 }
            lower { text: row.location; look: Theme.caption; maximumLineCount: 2 }
        }
        IconButton {
            objectName: "btnView"
            iconName: "view"
            text: qsTr("View")
            onClicked: row.viewed()
        }
        IconButton {
            objectName: "btnEdit"
            visible: row.isEditable
            text: qsTr("Edit")
            onClicked: row.edited()

            Components.Edit {}
        }
    }
}
