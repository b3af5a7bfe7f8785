import QtQuick
import Tarnwell.Common
import Tarnwell.Components as Components
import Tarnwell.Contacts
import Tarnwell.Ui

ScreenPage {
    id: page

    required property MembersDetail screen
    readonly property var texts: screen.texts

    view: screen

    component ContactRow: ValueRow {
        link: true
        onPressedChanged: page.screen.follow(pressed) // qmllint disable unqualified
        onReleased: page.screen.release() // qmllint disable unqualified
        onCanceled: page.screen.cancel() // qmllint disable unqualified
    }

    // A sideways swipe anywhere on the page, over its rows too: once it has begun, it cancels the press of a row.
    DragHandler {
        target: null
        yAxis.enabled: false
        onActiveChanged: {
            if (!active && translation.x > Theme.swipeDistance)
                page.screen.swipeBack()
        }
    }

    FormPage {
        id: form

        objectName: "memberDetail"

        SectionHeading {
            objectName: "lblPhone"
            visible: page.texts.office !== "" || page.texts.fax !== "" || page.texts.mobile !== ""
            text: qsTr("Telephone")
        }
        Card {
            visible: page.texts.office !== "" || page.texts.fax !== "" || page.texts.mobile !== ""

            ContactRow {
                objectName: "groupOffice"
                visible: page.texts.office !== ""
                caption: qsTr("Call the office")
                value: page.texts.office
                highlighted: page.screen.marked === "office"
                onPressed: page.screen.press(MembersDetail.Office)

                Components.Phone {}
            }
            ContactRow {
                objectName: "groupFax"
                visible: page.texts.fax !== ""
                caption: qsTr("Call the fax")
                value: page.texts.fax
                highlighted: page.screen.marked === "fax"
                onPressed: page.screen.press(MembersDetail.Fax)

                Components.Phone {}
            }
            ContactRow {
                objectName: "MobileRect"
                visible: page.texts.mobile !== ""
                caption: qsTr("Call the mobile")
                value: page.texts.mobile
                highlighted: page.screen.marked === "mobile"
                onPressed: page.screen.press(MembersDetail.MobileCall)

                Components.Phone {}
            }
            ContactRow {
                objectName: "MsjRect"
                visible: page.texts.mobile !== ""
                caption: qsTr("Send a text message")
                value: page.texts.mobile
                highlighted: page.screen.marked === "message"
                onPressed: page.screen.press(MembersDetail.TextMessage)

                Components.Mail {}
            }
        }

        SectionHeading {
            objectName: "lblEmail"
            visible: page.texts.email !== ""
            text: qsTr("E-mail")
        }
        Card {
            visible: page.texts.email !== ""

            ContactRow {
                objectName: "groupEmail"
                caption: qsTr("Write an e-mail")
                value: page.texts.email
                maximumLines: 2
                highlighted: page.screen.marked === "email"
                onPressed: page.screen.press(MembersDetail.Email)

                Components.Mail {}
            }
        }

        SectionHeading {
            objectName: "lblAddress"
            visible: page.texts.address !== ""
            text: qsTr("Address")
        }
        Card {
            visible: page.texts.address !== ""

            ContactRow {
                objectName: "groupAddress"
                caption: qsTr("Directions to")
                value: page.texts.address + (page.texts.place !== "" ? "\n" + page.texts.place : "")
                maximumLines: 4
                highlighted: page.screen.marked === "address"
                onPressed: page.screen.press(MembersDetail.Address)

                Components.Point {}
            }
        }
    }
}
