import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Theme

Panel {
    id: panel

    // The date in words.
    property string heading
    property alias day: spinner.day
    property alias month: spinner.month
    property alias year: spinner.year
    property alias dayCount: spinner.dayCount
    property alias monthNames: spinner.monthNames
    property alias firstYear: spinner.firstYear
    property alias lastYear: spinner.lastYear

    signal spun(int day, int month, int year)
    signal selected
    signal cancelled

    buttons: [
        Components.Cancel { onClicked: panel.cancelled() },
        Components.Select { onClicked: panel.selected() }
    ]

    StyledText {
        Layout.fillWidth: true
        visible: text !== ""
        text: panel.heading
        look: Theme.link
        maximumLineCount: 1
    }

    DateSpinner {
        id: spinner
        objectName: "dsDate"
        Layout.fillHeight: true
        onSpun: (day, month, year) => panel.spun(day, month, year)
    }
}
