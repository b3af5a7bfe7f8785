import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// The check box of a list's row. Its owner keeps `checked`; a tap only reports `clicked`.
T.AbstractButton {
    id: box

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    hoverEnabled: true
    Accessible.role: Accessible.CheckBox

    background: TouchMark { button: box }

    CheckIndicator { anchors.centerIn: parent; checked: box.checked }
}
