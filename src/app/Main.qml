import QtQuick
import Tarnwell.App
import Tarnwell.Navigation
import Tarnwell.Ui

Window {
    id: window

    required property TarnwellSoftware application
    readonly property bool capturing: application.media?.capturing ?? false
    readonly property bool browsing: application.media?.browsing ?? false

    width: application.initialSize.width
    height: application.initialSize.height
    minimumWidth: Theme.smallestWindow * application.layoutScale
    minimumHeight: minimumWidth
    visible: true
    title: "Tarnwell"
    color: Theme.page

    Component.onCompleted: Theme.density = application.density

    // Loaded on demand: these two bring Qt Multimedia and Qt Quick Dialogs with them.
    onCapturingChanged: mediaView.setSource(capturing ? "CameraView.qml" : "", { media: application.media })
    onBrowsingChanged: mediaView.setSource(browsing ? "LibraryDialog.qml" : "", { media: application.media })

    // In the units of the layout.
    Item {
        width: window.width / scale
        height: Math.min(window.height, window.application.keyboardTop) / scale
        scale: window.application.layoutScale
        transformOrigin: Item.TopLeft

        ViewHost {
            anchors.fill: parent
            enabled: !window.capturing && !window.browsing
            navigator: window.application.navigator
            slideDuration: Theme.slideDuration
        }

        Loader { id: mediaView; anchors.fill: parent }

        ToastStack { model: window.application.toasts }
    }

    Image {
        objectName: "splash"
        anchors.fill: parent
        source: window.application.splash
        cache: false
    }
}
