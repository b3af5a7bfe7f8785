import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Navigation
import Tarnwell.Progress
import QtQuick.Templates as T
import Tarnwell.Ui

ScreenPage {
    id: page

    required property ProgressReport screen

    view: screen

    DragHandler {
        id: swipe

        readonly property real reach: 4 * Theme.space24

        target: null
        yAxis.enabled: false
        onActiveChanged: {
            if (active)
                return
            if (translation.x < -reach)
                page.screen.nextDay()
            else if (translation.x > reach)
                page.screen.previousDay()
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: dateBar.implicitHeight + 2 * Theme.space8
        color: Theme.surface

        RowLayout {
            id: dateBar

            anchors.centerIn: parent
            width: Theme.contentWidth(parent.width)
            spacing: Theme.space8

            IconButton {
                objectName: "btnPreviousDay"
                iconName: "back"
                text: qsTr("Previous day")
                onClicked: page.screen.previousDay()
            }
            T.Button {
                id: dateLabel

                objectName: "lblProgressDate"
                Layout.fillWidth: true
                implicitHeight: Theme.touchTarget
                text: page.screen.dateText
                hoverEnabled: true
                Accessible.name: text
                Accessible.description: qsTr("Choose a day")
                background: TouchMark { button: dateLabel }
                contentItem: RowLayout {
                    spacing: Theme.space8

                    Item { Layout.fillWidth: true }
                    Icon { name: "calendar"; tone: "primary" }
                    StyledText { text: dateLabel.text; look: Theme.link; maximumLineCount: 1 }
                    Item { Layout.fillWidth: true }
                }
                onClicked: page.screen.openSpinner()
            }
            IconButton {
                objectName: "btnNextDay"
                iconName: "chevron"
                text: qsTr("Next day")
                onClicked: page.screen.nextDay()
            }
        }

        Hairline { anchors.bottom: parent.bottom; width: parent.width }
    }

    ViewHost {
        objectName: "vnProgressChild"
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: page.screen.vnProgressChild
        slideDuration: Theme.slideDuration
    }
}
