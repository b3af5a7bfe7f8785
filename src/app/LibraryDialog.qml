import QtQuick
import QtQuick.Dialogs
import Tarnwell.App

Item {
    id: view

    required property QtMediaSource media

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        title: qsTr("Choose a picture")
        currentFolder: view.media.libraryFolder
        nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)")]
        onAccepted: view.media.choose(selectedFile)
        onRejected: view.media.cancel()
    }
}
