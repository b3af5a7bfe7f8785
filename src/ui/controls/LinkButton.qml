import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

T.Button {
    id: control

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    horizontalPadding: Theme.space12
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Link

    background: TouchMark { button: control }

    contentItem: StyledText {
        text: control.text
        look: Theme.link
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
