import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// Three wheels that show a date. Their owner keeps the date, and cuts a day that the new month lacks.
Item {
    id: spinner

    property int day: 1
    // 1 to 12
    property int month: 1
    property int year: firstYear
    property int dayCount: 31
    property var monthNames: []
    property int firstYear: 1970
    property int lastYear: 2100
    readonly property real entryHeight: Math.min(Theme.touchTarget, Math.floor(height / 3))

    signal spun(int day, int month, int year)

    Layout.fillWidth: true
    implicitHeight: 5 * Theme.touchTarget

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: spinner.entryHeight
        radius: Theme.smallRadius
        color: Theme.highlight
    }

    RowLayout {
        anchors.centerIn: parent
        width: parent.width
        // Whole entries only.
        height: spinner.entryHeight * (spinner.height >= spinner.implicitHeight ? 5 : 3)
        spacing: 0

        DateWheel {
            objectName: "monthWheel"
            Accessible.name: qsTr("Month")
            Layout.preferredWidth: 3 * Theme.touchTarget
            entryHeight: spinner.entryHeight
            model: 12
            names: spinner.monthNames
            shownIndex: spinner.month - 1
            onPicked: index => spinner.spun(spinner.day, index + 1, spinner.year)
        }
        DateWheel {
            objectName: "dayWheel"
            Accessible.name: qsTr("Day")
            Layout.preferredWidth: 2 * Theme.touchTarget
            entryHeight: spinner.entryHeight
            model: spinner.dayCount
            shownIndex: spinner.day - 1
            onPicked: index => spinner.spun(index + 1, spinner.month, spinner.year)
        }
        DateWheel {
            objectName: "yearWheel"
            Accessible.name: qsTr("Year")
            Layout.preferredWidth: 2 * Theme.touchTarget
            entryHeight: spinner.entryHeight
            model: spinner.lastYear - spinner.firstYear + 1
            firstNumber: spinner.firstYear
            shownIndex: spinner.year - spinner.firstYear
            onPicked: index => spinner.spun(spinner.day, spinner.month, spinner.firstYear + index)
        }
    }
}
