import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// Says why there is nothing else to see. Its children are buttons.
PageBase {
    id: panel

    enum Kind { Loading, Empty, Offline, Failed, Info }

    default property alias buttons: buttonRow.data
    property int kind: StatusPanel.Loading
    property string title: defaults.title
    property string text
    readonly property bool low: fillsParent && height < 5 * Theme.rowHeight

    // In the order of Kind.
    readonly property var defaults: [
        { title: qsTr("Loading…"), icon: "", tone: "primary" },
        { title: qsTr("Nothing here yet"), icon: "empty", tone: "primary" },
        { title: qsTr("You are offline"), icon: "offline", tone: "accent" },
        { title: qsTr("That did not work"), icon: "warning", tone: "danger" },
        { title: "", icon: "info", tone: "primary" }
    ][kind]

    Layout.preferredHeight: scroller.contentHeight

    Scroller {
        id: scroller
        anchors.fill: parent
        contentHeight: column.height + 2 * Theme.space16

        Column {
            id: column
            x: Math.round((panel.width - width) / 2)
            y: Math.max(Theme.space16, Math.round((panel.height - height) / 2))
            width: Math.min(Theme.panelWidth, panel.width - 2 * Theme.space32)
            spacing: Theme.space12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                // On a low screen the words and the buttons come first.
                visible: panel.kind === StatusPanel.Loading || !panel.low
                width: 2 * Theme.largeIconSize
                height: width
                radius: width / 2
                color: Theme.surface
                border.color: Theme.border

                Icon {
                    anchors.centerIn: parent
                    name: panel.defaults.icon
                    tone: panel.defaults.tone
                    size: Theme.largeIconSize
                }
                GIFPlayerComponent {
                    anchors.centerIn: parent
                    visible: panel.kind === StatusPanel.Loading
                    url: visible ? Theme.busyAnimation : ""
                }
            }
            StyledText {
                width: parent.width
                visible: text !== ""
                text: panel.title
                look: Theme.title
                horizontalAlignment: Text.AlignHCenter
            }
            StyledText {
                width: parent.width
                visible: text !== ""
                text: panel.text
                look: Theme.bodyMuted
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                id: buttonRow
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: visibleChildren.length > 0 ? Theme.space8 : 0
                spacing: Theme.space12
            }
        }
    }
}
