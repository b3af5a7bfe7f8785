import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// The bar of AddTiles along the bottom of the hub.
Item {
    id: bar

    property bool blocked
    default property alias tiles: row.data

    Layout.fillWidth: true
    implicitHeight: Theme.addBarHeight

    Image {
        objectName: "bg_Actions"
        anchors.fill: parent
        source: Theme.asset(bar.blocked ? "bg_unadd_progress" : "bg_add_progress")
        smooth: false
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(bar.width, Theme.formWidth)
        height: bar.height
        spacing: 0
    }
}
