import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property AddEditCensusDetail screen

    view: screen

    FormPage {
        buttons: FormButtons { form: page.screen }

        Card {
            ValueRow { objectName: "lblDate"; caption: qsTr("Date"); value: page.screen.dateText }
            ValueRow { objectName: "lblCompany"; caption: qsTr("Company"); value: page.screen.company }
            NumberRow {
                objectName: "txtWorkers"
                caption: qsTr("Workers")
                text: page.screen.workers
                punctuationKeyboard: page.screen.punctuationKeyboard
                onEdited: text => page.screen.workers = text
            }
            NumberRow {
                objectName: "txtHours"
                caption: qsTr("Hours")
                text: page.screen.hours
                punctuationKeyboard: page.screen.punctuationKeyboard
                onEdited: text => page.screen.hours = text
            }
        }

        Card {
            FormRow {
                objectName: "grpActivity"
                caption: qsTr("Activity")
                line: page.screen.activity
                onClicked: page.screen.editActivity()
            }
            FormRow {
                objectName: "grpMileston"
                caption: qsTr("Task")
                line: page.screen.task
                onClicked: page.screen.chooseTask()
            }
            FormRow {
                objectName: "grpScope"
                visible: page.screen.vendor
                caption: qsTr("Scope")
                line: page.screen.scopeLine
                onClicked: page.screen.chooseScope()
            }
            FormRow {
                objectName: "grpRating"
                visible: page.screen.vendor
                caption: qsTr("Vendor Rating")
                line: page.screen.rating
                onClicked: page.screen.chooseRating()
            }
        }
    }
}
