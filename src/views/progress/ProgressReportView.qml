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
        visible: page.screen.state !== "DateSpinner"
        navigator: page.screen.vnProgressChild
        slideDuration: Theme.slideDuration
    }

    // In the list's place while a day is picked.
    Item {
        id: picker

        readonly property SpinnerDate date: page.screen.spinnerDate
        readonly property real wantedHeight: 4 * Theme.space16 + 2 * card.padding + heading.implicitHeight
                                             + spinner.implicitHeight + search.implicitHeight
        // On a phone held sideways the search button stands beside the wheels and leaves them the height.
        readonly property bool low: height < wantedHeight
        readonly property int margin: low ? Theme.space8 : Theme.space16

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: page.screen.state === "DateSpinner"

        Card {
            id: card

            x: Math.round((picker.width - width) / 2)
            y: picker.margin
            width: Math.min(picker.low ? Theme.formWidth : Theme.panelWidth, Theme.contentWidth(picker.width))
            padded: true

            StyledText {
                id: heading

                Layout.fillWidth: true
                visible: !picker.low
                text: picker.date.text
                look: Theme.link
                maximumLineCount: 1
            }
            GridLayout {
                columns: picker.low ? 2 : 1
                columnSpacing: Theme.space16
                rowSpacing: Theme.space16

                DateSpinner {
                    id: spinner

                    objectName: "dsSubmittedDate"
                    Layout.preferredHeight: picker.low ? Math.max(3 * Theme.touchTarget, Math.min(implicitHeight,
                                                         picker.height - 2 * (picker.margin + card.padding)))
                                                       : implicitHeight
                    day: picker.date.day
                    month: picker.date.month
                    year: picker.date.year
                    dayCount: picker.date.dayCount
                    monthNames: picker.date.monthNames
                    onSpun: (day, month, year) => picker.date.spin(day, month, year)
                }
                PrimaryButton {
                    id: search

                    objectName: "btnSearchDS"
                    Layout.fillWidth: !picker.low
                    iconName: "search"
                    text: qsTr("Search")
                    onClicked: page.screen.search()
                }
            }
        }
    }
}
