import QtQuick
import Tarnwell.Common
import Tarnwell.PunchList
import Tarnwell.Ui

// The view of both AddPunchList and EditPunchList.
ScreenPage {
    id: page

    required property PunchForm screen

    view: screen

    FormPage {
        buttons: FormButtons { form: page.screen; saveName: "btnSavePunchList" }

        Card {
            FormRow {
                caption: qsTr("Location")
                line: page.screen.location
                onClicked: page.screen.chooseLocation()
            }
            FormRow {
                caption: qsTr("Responsible")
                line: page.screen.responsible
                maximumLines: 1
                onClicked: page.screen.chooseResponsible()
            }
            FormRow {
                caption: qsTr("Description")
                line: page.screen.description
                muted: !page.screen.justCreated
                onClicked: page.screen.editDescription()
            }
            FormRow {
                caption: qsTr("Required Date")
                line: page.screen.requiredDate
                onClicked: page.screen.chooseRequiredDate()
            }
            CheckRow {
                objectName: "chkConfidential"
                caption: qsTr("Confidential")
                checked: page.screen.confidential
                locked: !page.screen.justCreated
                onToggled: checked => page.screen.confidential = checked
            }
            FormRow {
                objectName: "btnUpload"
                caption: qsTr("Attachment (Before)")
                line: page.screen.beforePicture
                settled: !page.screen.attachOffered
                onClicked: page.screen.attachBefore()
            }
        }

        Card {
            objectName: "secondsection"
            visible: !page.screen.justCreated

            FormRow {
                caption: qsTr("Completed Date")
                line: page.screen.completedDate
                onClicked: page.screen.chooseCompletedDate()
            }
            FormRow {
                caption: qsTr("Attachment (After)")
                line: page.screen.afterPicture
                onClicked: page.screen.attachAfter()
            }
            FormRow {
                caption: qsTr("Remarks")
                line: page.screen.remarks
                onClicked: page.screen.editRemarks()
            }
        }

        Card {
            objectName: "thirdsection"
            visible: page.screen.thirdSection

            FormRow {
                caption: qsTr("Approved Date")
                line: page.screen.approvedDate
                onClicked: page.screen.chooseApprovedDate()
            }
            FormRow {
                caption: qsTr("Approved By")
                line: page.screen.approver
                onClicked: page.screen.chooseApprover()
            }
        }
    }
}
