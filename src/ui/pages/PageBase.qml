import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// Fills its parent unless anchors, a layout or a size say otherwise. It has no anchors itself, so that it can slide.
Rectangle {
    readonly property bool fillsParent: parent !== null && !(parent instanceof ColumnLayout)

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: fillsParent ? parent.width : 0
    implicitHeight: fillsParent ? parent.height : 0
    color: Theme.page
}
