import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// A button that is a picture, and another picture from the press until the finger is lifted, wherever that is.
T.Button {
    id: button

    property string baseName
    property url normalSource: Theme.picture(baseName)
    property url pressedSource: Theme.picture(baseName + "_push")
    property alias pixelsPerUnit: picture.pixelsPerUnit
    readonly property url source: state === "iconpush" ? pressedSource : normalSource

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    state: "iconnormal"
    states: [
        State { name: "iconnormal" },
        State { name: "iconpush" }
    ]

    onPressed: state = "iconpush"
    onReleased: state = "iconnormal"
    onCanceled: state = "iconnormal"
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Picture {
        id: picture
        source: button.source
    }

    FocusRing { visible: button.visualFocus }
}
