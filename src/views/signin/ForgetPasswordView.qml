import QtQuick
import QtQuick.Layouts
import Tarnwell.SignIn
import Tarnwell.Ui

SignInPage {
    id: page

    required property ForgetPassword screen
    readonly property int verbatim: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    StyledText {
        Layout.fillWidth: true
        text: qsTr("Reset your password")
        look: Theme.title
    }
    InputField {
        id: txtUsername

        objectName: "txtUsername"
        caption: qsTr("Username")
        inputMethodHints: page.verbatim
        onAccepted: txtCompany.forceActiveFocus()
    }
    InputField {
        id: txtCompany

        objectName: "txtCompany"
        caption: qsTr("Company")
        inputMethodHints: page.verbatim
    }
    ColumnLayout {
        objectName: "grpQuestion"
        visible: page.screen.question !== ""
        spacing: Theme.space8

        StyledText {
            objectName: "lblquestion"
            Layout.fillWidth: true
            text: page.screen.question
            look: Theme.bodyStrong
        }
        InputField {
            id: txtAnswer

            objectName: "txtAnswer"
            placeholderText: qsTr("Your answer")
            inputMethodHints: page.verbatim | Qt.ImhSensitiveData
        }
    }
    StyledText {
        objectName: "lblmessage"
        Layout.fillWidth: true
        visible: text !== ""
        text: page.screen.message
        look: Theme.error
        maximumLineCount: 3
    }
    PrimaryButton {
        objectName: "btnSubmmit"
        Layout.fillWidth: true
        visible: page.screen.step === ForgetPassword.Asking
        text: qsTr("Continue")
        onClicked: page.screen.askForQuestion(txtUsername.text, txtCompany.text)
    }
    PrimaryButton {
        objectName: "btnSubmmit2"
        Layout.fillWidth: true
        visible: page.screen.step === ForgetPassword.Question
        text: qsTr("Reset password")
        onClicked: page.screen.submitAnswer(txtAnswer.text)
    }
    LinkButton {
        objectName: "btnBack"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Back to sign-in")
        onClicked: page.screen.goBack()
    }
}
