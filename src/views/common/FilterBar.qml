import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Ui

// The drop-down above a list that shows its filter. Its children are controls beside it.
Item {
    id: bar

    default property alias controls: row.data
    property alias caption: dropDown.title
    property alias marked: dropDown.highlighted

    signal touched

    Layout.fillWidth: true
    implicitHeight: Theme.controlHeight + Theme.space12

    RowLayout {
        id: row

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth(bar.width)
        spacing: Theme.space12

        ListRow {
            id: dropDown

            objectName: "lblFilter"
            minimumHeight: Theme.controlHeight
            iconName: "filter"
            maximumLines: 1
            onPressed: bar.touched()

            Components.Dropdownico {}
        }
    }
}
