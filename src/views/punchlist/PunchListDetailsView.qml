import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.PunchList
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PunchListDetails screen
    readonly property var texts: screen.texts

    view: screen

    TitleBar {
        titleName: "lblWorkFlow"
        title: page.screen.stage

        EditButton {
            objectName: "EditPunch"
            visible: page.screen.editable
            onPressed: page.screen.edit()
        }
    }

    FormPage {
        Card {
            ValueRow { caption: qsTr("Description"); value: page.texts.description }
            ValueRow { caption: qsTr("Location"); value: page.texts.location; maximumLines: 2 }
            ValueRow { caption: qsTr("Responsible"); value: page.texts.responsible; maximumLines: 1 }
            ValueRow { caption: qsTr("Required Date"); value: page.texts.requiredDate }
            ValueRow { caption: qsTr("Author"); value: page.texts.author; maximumLines: 2 }
        }

        Card {
            padded: true

            GridLayout {
                columns: page.screen.tabletLayout ? 2 : 1
                columnSpacing: Theme.space16
                rowSpacing: Theme.space16

                PictureFrame {
                    objectName: "beforePicture"
                    caption: qsTr("Before")
                    picture: page.screen.before
                    onTapped: source => page.screen.panels.zoom(source)
                    onUploadClicked: page.screen.uploadPending()
                }
                PictureFrame {
                    objectName: "afterPicture"
                    caption: qsTr("After")
                    picture: page.screen.after
                    onTapped: source => page.screen.panels.zoom(source)
                    onUploadClicked: page.screen.uploadPending()
                }
            }
        }

        Card {
            objectName: "secondsection"
            visible: page.screen.secondSection

            ValueRow { caption: qsTr("Completed Date"); value: page.texts.completedDate }
            ValueRow { caption: qsTr("Remarks"); value: page.texts.remarks }
        }

        Card {
            objectName: "thirdsection"
            visible: page.screen.thirdSection

            ValueRow { caption: qsTr("Approved Date"); value: page.texts.approvedDate }
            ValueRow { caption: qsTr("Approved By"); value: page.texts.approver; maximumLines: 2 }
        }
    }
}
