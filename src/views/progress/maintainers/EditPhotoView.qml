import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property EditPhoto screen

    view: screen

    FormPage {
        buttons: FormButtons { form: page.screen }

        Card {
            padded: true

            PictureFrame {
                objectName: "thumbimage"
                Layout.preferredWidth: -1
                picture: page.screen.picture
                onTapped: page.screen.zoom()
                onUploadClicked: page.screen.uploadPending()
            }
            StyledText { text: qsTr("Description"); look: Theme.caption }
            TextBox {
                objectName: "txtPhotoDesc"
                text: page.screen.description
                placeholderText: page.screen.prompt
                Accessible.name: qsTr("Description")
                onTextChanged: page.screen.description = text
            }
        }

        Card {
            CheckRow {
                objectName: "chkConfidential"
                caption: qsTr("Confidential")
                checked: page.screen.confidential
                onToggled: checked => page.screen.confidential = checked
            }
        }
    }
}
