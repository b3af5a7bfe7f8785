import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

T.CheckBox {
    id: control

    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    leftPadding: Theme.touchTarget
    rightPadding: text ? Theme.space12 : 0
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchMark { button: control }

    indicator: CheckIndicator {
        x: (Theme.touchTarget - width) / 2
        y: Math.round((control.height - height) / 2)
        checked: control.checked
    }

    contentItem: StyledText {
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
}
