import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.SignIn
import Tarnwell.Ui

SignInPage {
    id: page

    required property Login screen
    readonly property int verbatim: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    Component.onCompleted: txtUsername.forceActiveFocus()

    panels: Backdrop {
        visible: page.screen.state === "loading"

        StatusPanel { title: qsTr("Signing in…") }
    }

    InputField {
        id: txtUsername

        objectName: "txtUsername"
        caption: qsTr("Username")
        text: page.screen.userName
        inputMethodHints: page.verbatim
        onTextEdited: page.screen.userName = text
        onAccepted: txtPassword.forceActiveFocus()
    }
    InputField {
        id: txtPassword

        objectName: "txtPassword"
        caption: qsTr("Password")
        text: page.screen.password
        echoMode: TextInput.Password
        onTextEdited: page.screen.password = text
        onAccepted: txtCompany.forceActiveFocus()

        Connections {
            target: page.screen
            function onPasswordWanted() { txtPassword.forceActiveFocus() }
        }
    }
    InputField {
        id: txtCompany

        objectName: "txtCompany"
        caption: qsTr("Company")
        text: page.screen.company
        inputMethodHints: page.verbatim
        onTextEdited: page.screen.company = text
        onAccepted: {
            btnLogin.forceActiveFocus()
            page.screen.submit()
        }
    }
    CheckMark {
        objectName: "chkRemember"
        text: qsTr("Remember me")
        checked: page.screen.remember
        onToggled: page.screen.remember = checked
    }
    Components.Login {
        id: btnLogin

        objectName: "btnLogin"
        Layout.fillWidth: true
        onClicked: page.screen.submit()
    }
    LinkButton {
        objectName: "lnkForgot"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Forgot your password?")
        onClicked: page.screen.recoverPassword()
    }
}
