import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property EditPhoto screen

    view: screen

    ReportHeading {
        objectName: "lblCensusDate"
        visible: page.screen.dateText !== ""
        author: page.screen.author
        dateText: page.screen.dateText
    }

    FormPage {
        buttons: FormButtons { form: page.screen }

        Card {
            padded: true

            PictureFrame {
                objectName: "thumbimage"
                Layout.preferredWidth: -1
                picture: page.screen.picture
                offersUpload: false
                onTapped: page.screen.zoom()
            }
            StyledText { text: qsTr("Description"); look: Theme.caption }
            TextBox {
                objectName: "txtPhotoDesc"
                text: page.screen.description
                placeholderText: page.screen.prompt
                caretToEndOnTap: true
                readOnly: page.screen.fieldsLocked
                Accessible.name: qsTr("Description")
                onTextChanged: page.screen.description = text
            }
        }

        Card {
            padded: true
            visible: page.screen.picksPictures

            StyledText {
                objectName: "lblAttachment"
                Layout.fillWidth: true
                visible: text !== ""
                text: page.screen.pickedName
                textFormat: Text.PlainText
                look: Theme.caption
                elide: Text.ElideMiddle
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
            CheckRow {
                objectName: "chkConfidential"
                caption: qsTr("Confidential")
                checked: page.screen.confidential
                locked: page.screen.fieldsLocked
                onToggled: checked => page.screen.confidential = checked
            }
        }
    }
}
