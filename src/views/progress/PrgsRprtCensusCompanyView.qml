import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PrgsRprtCensusCompany screen
    readonly property var line: screen.line

    view: screen

    ReportHeading {
        objectName: "lblCensusDate"
        author: page.screen.author
        dateText: page.screen.dateText

        EditButton {
            objectName: "EditCensus"
            visible: page.screen.editable
            onPressed: page.screen.edit()
        }
    }

    FormPage {
        Card {
            ValueRow { caption: qsTr("Company"); value: page.line.company }
            ValueRow { caption: qsTr("Workers"); value: page.line.workers }
            ValueRow { caption: qsTr("Hours"); value: page.line.hours }
            ValueRow { caption: qsTr("Activity"); value: page.line.activity }
            ValueRow { caption: qsTr("Task"); value: page.line.task }
            ValueRow { caption: qsTr("Vendor Rating"); value: page.line.rating; visible: page.line.vendor }
        }
    }
}
