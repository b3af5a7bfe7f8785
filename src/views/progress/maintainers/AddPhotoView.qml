import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property AddPhoto screen
    readonly property bool previewing: screen.state === "preview"

    view: screen

    FormPage {
        buttons: FormButtons { form: page.screen }

        Card {
            visible: !page.previewing
            padded: true

            StyledText {
                Layout.fillWidth: true
                text: qsTr("Take a photo of today's work, or choose one from the library.")
                look: Theme.bodyMuted
            }
            PrimaryButton {
                objectName: "btnCamera"
                Layout.fillWidth: true
                iconName: "camera"
                text: qsTr("Take Photo")
                onClicked: page.screen.takePhoto()
            }
            PrimaryButton {
                objectName: "btnGallery"
                Layout.fillWidth: true
                secondary: true
                iconName: "gallery"
                text: qsTr("Choose from Library")
                onClicked: page.screen.choosePhoto()
            }
        }

        Card {
            visible: page.previewing
            padded: true

            PictureFrame {
                objectName: "photoPreview"
                Layout.preferredWidth: -1
                visible: page.screen.hasPreview
                picture: page.screen.preview
                onTapped: source => page.screen.panels.zoom(source)
            }
            StyledText { text: qsTr("Description"); look: Theme.caption }
            TextBox {
                id: description

                objectName: "txtPhotoDesc"
                text: page.screen.description
                placeholderText: qsTr("What does the photo show?")
                // What is typed once the picture is on its way would not be sent.
                readOnly: page.screen.saving
                Accessible.name: qsTr("Description")
                onTextChanged: page.screen.description = text
            }
        }

        Card {
            visible: page.previewing

            CheckRow {
                objectName: "chkConfidential"
                caption: qsTr("Confidential")
                checked: page.screen.confidential
                onToggled: checked => page.screen.confidential = checked
            }
        }
    }
}
