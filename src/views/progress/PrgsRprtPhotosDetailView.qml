pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PrgsRprtPhotosDetail screen

    view: screen

    ReportHeading {
        objectName: "lblCensusDate"
        author: page.screen.author
        dateText: page.screen.dateText
    }

    ListPage {
        objectName: "lstPhotos"
        model: page.screen.photos
        spacing: Theme.space16
        emptyText: page.screen.emptyText
        delegate: Card {
            id: photo

            required property int index
            required property string description
            required property string confidential
            required property AttachedPicture picture

            objectName: "PhotosRenderer"
            width: ListView.view.width
            padded: true

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space4

                    StyledText { objectName: "lblDescription"; Layout.fillWidth: true; text: photo.description }
                    // The label holds the value alone; its caption is the layout's.
                    RowLayout {
                        spacing: Theme.space4
                        StyledText { text: qsTr("Confidential:"); look: Theme.caption }
                        StyledText {
                            objectName: "lblConfidential"
                            Layout.fillWidth: true
                            text: photo.confidential
                            look: Theme.caption
                        }
                    }
                }
                EditButton {
                    objectName: "btn_edit"
                    visible: page.screen.editable
                    onClicked: page.screen.goToEditPhotos(photo.index)
                }
            }
            PictureFrame {
                objectName: "thumbimage"
                Layout.preferredWidth: -1
                picture: photo.picture
                offersUpload: false
                onTapped: source => page.screen.showphotozoom(source)
            }
        }
    }
}
