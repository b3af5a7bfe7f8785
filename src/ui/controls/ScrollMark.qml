import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// Shows, for as long as there is more than fits, that a view scrolls and where it stands.
T.ScrollIndicator {
    implicitWidth: Theme.space8
    padding: Theme.space4 / 2
    minimumSize: 0.08
    visible: size > 0 && size < 1
    opacity: active ? 1 : Theme.disabledOpacity

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.controlBorder
    }
}
