pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Hub
import Tarnwell.Ui

// What the hub's states show over the screen, or in its place.
Item {
    id: view

    required property MainContainer hub
    readonly property ServerSession server: hub.server

    When {
        condition: view.hub.state === "userFail"

        Backdrop {
            StatusPanel {
                kind: StatusPanel.Failed
                title: qsTr("Your sign-in is no longer valid")
                text: qsTr("Close Tarnwell and sign in again. What you have saved stays on this device.")

                Components.Close { onClicked: view.hub.choose(MainContainer.CloseItem) }
            }
        }
    }

    When {
        condition: view.hub.state === "offlineErr"

        Backdrop {
            StatusPanel {
                kind: StatusPanel.Offline
                text: qsTr("This screen needs data that is not on this device yet. Connect and try again.")
            }
        }
    }

    When {
        condition: view.hub.state === "loadingWoxmls"

        Panel {
            GIFPlayerComponent { Layout.alignment: Qt.AlignHCenter; url: Theme.busyAnimation }
            StyledText {
                Layout.fillWidth: true
                bottomPadding: Theme.space8
                text: qsTr("Preparing the work order for offline use…")
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    When {
        condition: view.hub.state === "userMessage"

        Panel {
            title: view.server.notice === ServerSession.Message ? qsTr("Notice") : qsTr("A new version is available")
            buttons: [
                Components.Close {
                    objectName: "closeMessage"
                    visible: view.server.notice === ServerSession.Message
                    onClicked: view.server.closeMessage()
                },
                IconButton {
                    objectName: "storegoogle"
                    visible: view.server.notice === ServerSession.UpdateOnAndroid
                    text: qsTr("Update in the store")
                    onClicked: view.server.openStore()

                    Components.Storegoogle {}
                },
                IconButton {
                    objectName: "storeapple"
                    visible: view.server.notice === ServerSession.UpdateOnIos
                    text: qsTr("Update in the store")
                    onClicked: view.server.openStore()

                    Components.Storeapple {}
                }
            ]

            StyledText { Layout.fillWidth: true; text: view.server.noticeText }
        }
    }

    When {
        condition: view.hub.state === "pendingimagesAll"

        QuestionPanel {
            text: qsTr("Some pictures have not been uploaded yet. Do you want to upload them now?")
            onAccepted: view.hub.uploads.answer(true)
            onRejected: view.hub.uploads.answer(false)
        }
    }
}
