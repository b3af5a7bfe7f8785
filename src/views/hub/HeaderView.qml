import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Hub
import Tarnwell.Ui

Rectangle {
    id: view

    required property MainContainer hub
    readonly property Header header: hub.header
    readonly property RefreshGroup refresh: hub.refresh
    // A phone on its side has no height to spare, and puts the box's two lines side by side.
    readonly property bool low: parent.height < Theme.lowWindowHeight

    height: !header.boxShown ? Theme.headerHeight
          : low ? Theme.headerHeight + Theme.touchTarget : Theme.navigatorTopWithBox
    color: Theme.header

    RowLayout {
        x: Theme.space8
        width: view.width - 2 * x
        height: Theme.headerHeight
        spacing: Theme.space4

        IconButton {
            objectName: "btnBack"
            visible: view.header.backShown && !view.hub.refused
            dark: true
            marked: view.hub.backMarked
            text: qsTr("Back")
            onClicked: view.hub.goBack()

            Components.Back {}
        }

        Components.Tarnwellico {
            Layout.leftMargin: view.header.backShown ? 0 : Theme.space8
            Layout.rightMargin: Theme.space8
        }

        StyledText {
            objectName: "lblViewTitle"
            Layout.fillWidth: true
            text: view.header.title
            look: Theme.headerTitle
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.bodyMuted.size
            maximumLineCount: 2
            Accessible.role: Accessible.Heading
        }

        Icon {
            objectName: "offlineMark"
            Layout.margins: Theme.space8
            visible: !view.hub.server.online
            name: "offline"
            tone: "light"
            Accessible.name: qsTr("Offline")
        }

        IconButton {
            objectName: "refreshSection"
            visible: view.refresh.shown
            dark: true
            text: qsTr("Refresh")
            onClicked: view.hub.tapRefresh()

            Row {
                objectName: "syncgroup"

                Components.Sync { objectName: "btnSync"; visible: !view.refresh.refreshing }
                GIFPlayerComponent {
                    objectName: "loadingsync"
                    visible: view.refresh.refreshing
                    url: Theme.busyAnimation
                }
            }
        }

        GIFPlayerComponent {
            objectName: "syncOn"
            Layout.preferredWidth: Theme.touchTarget
            visible: view.refresh.syncOn
            url: Theme.busyAnimation
            Accessible.name: qsTr("Sending")
        }

        IconButton {
            objectName: "menugroup"
            visible: !view.hub.refused
            dark: true
            marked: view.hub.menuMarked
            text: qsTr("Menu")
            onClicked: view.hub.tapMenu()

            Components.Menu {}
        }
    }

    Rectangle {
        objectName: "GeneralDetailWo"
        anchors { fill: parent; topMargin: Theme.headerHeight }
        visible: view.header.boxShown
        color: Theme.surface

        RowLayout {
            anchors.centerIn: parent
            width: Theme.contentWidth(view.width)
            spacing: Theme.space16

            Components.Lbook { objectName: "iclbook"; visible: !view.low }

            GridLayout {
                columns: view.low ? 2 : 1
                columnSpacing: Theme.space16
                rowSpacing: 0

                StyledText {
                    objectName: "lblID"
                    Layout.fillWidth: !view.low || !secondLine.visible
                    Layout.maximumWidth: Theme.contentWidth(view.width)
                    text: view.header.firstLine
                    look: Theme.title
                    maximumLineCount: 1
                }
                StyledText {
                    id: secondLine

                    objectName: "lblTitle"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.header.secondLine
                    look: Theme.bodyMuted
                    maximumLineCount: view.low ? 1 : 2
                }
            }
        }

        Hairline { anchors.bottom: parent.bottom; width: parent.width }
    }
}
