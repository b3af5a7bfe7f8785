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
                grouped: true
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
            FormRow {
                objectName: page.tablet ? "btnUpload" : page.screen.storedPicture ? "btnUploadiOS" : "btnUploadiOSAux"
                // A read-only expense shows its receipt below, if it has one.
                visible: !page.screen.readOnly || !page.screen.storedPicture
                caption: page.screen.pictureCaption
                line: page.screen.receiptLine
                settled: !page.screen.pictureOffered
                onClicked: page.screen.attachReceipt()
            }
        }

        Card {
            objectName: page.tablet ? "grpAddAttachment" : "grpAddAttachmentiOS"
            padded: true
            // Until there is something to say about the receipt.
            visible: String(page.screen.receipt.source) !== "" || page.screen.receipt.loading
                     || page.screen.receipt.message !== "" || page.screen.receipt.note !== ""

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
