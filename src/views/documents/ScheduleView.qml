import QtQuick
import Tarnwell.Common
import Tarnwell.Documents
import Tarnwell.Ui

ScreenPage {
    id: page

    required property Schedule screen
    readonly property var texts: screen.texts

    view: screen

    FormPage {
        visible: page.screen.hasRecord

        Card {
            ValueRow {
                objectName: "lblName"
                caption: qsTr("Schedule")
                value: page.texts.name
                maximumLines: 2
                link: page.screen.hasAttachment
                iconName: link ? "document" : ""
                onClicked: page.screen.showattachment()
            }
            ValueRow { objectName: "lblDate"; caption: qsTr("Date"); value: page.texts.date; maximumLines: 2 }
            ValueRow {
                objectName: "lblDescription"
                caption: qsTr("Description")
                value: page.texts.description
                maximumLines: 20
            }
        }
    }

    StatusPanel {
        objectName: "noSchedule"
        visible: !page.screen.hasRecord
        kind: StatusPanel.Empty
        title: qsTr("There are no record on File!")
    }
}
