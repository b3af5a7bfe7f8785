import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Expenses
import Tarnwell.Ui

ScreenPage {
    id: page

    required property AddEditExpenses screen
    // The receipt's controls are named after the layout in use.
    readonly property bool tablet: screen.tabletLayout

    view: screen

    FormPage {
        buttons: FormButtons {
            form: page.screen
            saveName: "btnSaveEA"
            saveVisible: !page.screen.readOnly
        }

        Card {
            padded: true

            MyToggleSwitchSkin {
                objectName: "switchKind"
                Layout.fillWidth: true
                checked: page.screen.overhead
                Accessible.name: text
                onToggled: page.screen.overhead = checked
            }
        }

        Card {
            FormRow {
                objectName: "lblEA"
                caption: page.screen.chargeCaption
                line: page.screen.charge
                muted: page.screen.readOnly
                onClicked: page.screen.chooseCharge()
            }
            FormRow {
                objectName: "lblDescription"
                caption: qsTr("Description")
                line: page.screen.description
                muted: page.screen.readOnly
                onClicked: page.screen.editDescription()
            }
            FormRow {
                objectName: "lblDate"
                caption: qsTr("Date")
                line: page.screen.date
                muted: page.screen.readOnly
                onClicked: page.screen.chooseDate()
            }
            NumberRow {
                objectName: "txtAmount"
                caption: qsTr("Amount")
                text: page.screen.amount
                readOnly: page.screen.readOnly
                punctuationKeyboard: page.screen.punctuationKeyboard
                onEdited: text => page.screen.amount = text
            }
            FormRow {
                objectName: "lblPaid"
                caption: qsTr("Paid By")
                line: page.screen.paidBy
                maximumLines: 2
                muted: page.screen.readOnly
                onClicked: page.screen.choosePaidBy()
            }
            ValueRow {
                objectName: "lblStatus"
                visible: !page.screen.isNew
                caption: qsTr("Status")
                value: page.screen.status
                look: Theme.orangeTextLargeMiddle
            }
        }

        Card {
            objectName: page.tablet ? "grpAddAttachment" : "grpAddAttachmentiOS"
            padded: true

            FormRow {
                objectName: page.tablet ? "btnUpload" : page.screen.pictureCaption === qsTr("Add Image") ? "btnUploadiOSAux"
                                                                                                           : "btnUploadiOS"
                caption: page.screen.pictureCaption
                line: page.screen.receiptLine
                settled: !page.screen.pictureOffered
                onClicked: page.screen.attachReceipt()
            }
            PictureFrame {
                objectName: page.tablet ? "thumbimage" : "thumbimageiOS"
                Layout.fillWidth: true
                caption: qsTr("Receipt")
                picture: page.screen.receipt
                onTapped: source => page.screen.zoomReceipt(source)
                onUploadClicked: page.screen.uploadPending()
            }
        }
    }
}
