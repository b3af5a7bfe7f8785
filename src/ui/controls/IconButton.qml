import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// A touch target around an icon: its child, or the icon of `iconName`. `text` is what a screen reader says.
T.Button {
    id: control

    default property alias content: holder.data
    property string iconName
    property string tone: dark ? "light" : "primary"
    property bool marked
    // Whether it stands on the header.
    property bool dark

    implicitWidth: Math.max(Theme.touchTarget, holder.implicitWidth)
    implicitHeight: Math.max(Theme.touchTarget, holder.implicitHeight)
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchMark { button: control; marked: control.marked; dark: control.dark }

    contentItem: Item {
        Icon { anchors.centerIn: parent; name: control.iconName; tone: control.tone }
        Row { id: holder; anchors.centerIn: parent }
    }
}
