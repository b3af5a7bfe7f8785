import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.hairline
    color: Theme.border
}
