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

    FormPage {
        id: form

        // The rows act as the finger comes down, but not when it comes down to scroll.
        pressDelay: Theme.pressDelay

        DragHandler {
            objectName: "swipe"
            target: null
            yAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.x > Theme.swipeDistance)
                    page.screen.swipeBack()
            }
        }

        SectionHeading {
            objectName: "lblPhone"
            visible: page.texts.office !== "" || page.texts.fax !== "" || page.texts.mobile !== ""
            text: qsTr("Telephone")
        }
        Card {
            visible: page.texts.office !== "" || page.texts.fax !== "" || page.texts.mobile !== ""

            ValueRow {
                objectName: "groupOffice"
                visible: page.texts.office !== ""
                caption: qsTr("Call the office")
                value: page.texts.office
                link: true
                highlighted: page.screen.marked === "office"
                onPressed: page.screen.use(MembersDetail.Office)

                Components.Phone {}
            }
            ValueRow {
                objectName: "groupFax"
                visible: page.texts.fax !== ""
                caption: qsTr("Call the fax")
                value: page.texts.fax
                link: true
                highlighted: page.screen.marked === "fax"
                onPressed: page.screen.use(MembersDetail.Fax)

                Components.Phone {}
            }
            ValueRow {
                objectName: "MobileRect"
                visible: page.texts.mobile !== ""
                caption: qsTr("Call the mobile")
                value: page.texts.mobile
                link: true
                highlighted: page.screen.marked === "mobile"
                onPressed: page.screen.use(MembersDetail.MobileCall)

                Components.Phone {}
            }
            ValueRow {
                objectName: "MsjRect"
                visible: page.texts.mobile !== ""
                caption: qsTr("Send a text message")
                value: page.texts.mobile
                link: true
                highlighted: page.screen.marked === "message"
                onPressed: page.screen.use(MembersDetail.TextMessage)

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

            ValueRow {
                objectName: "groupEmail"
                caption: qsTr("Write an e-mail")
                value: page.texts.email
                maximumLines: 2
                link: true
                highlighted: page.screen.marked === "email"
                onPressed: page.screen.use(MembersDetail.Email)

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

            ValueRow {
                objectName: "groupAddress"
                caption: qsTr("Directions to")
                value: page.texts.address + (page.texts.place !== "" ? "\n" + page.texts.place : "")
                maximumLines: 4
                link: true
                highlighted: page.screen.marked === "address"
                onPressed: page.screen.useAddress()

                Components.Point {}
            }
        }

        StatusPanel {
            visible: page.texts.office === "" && page.texts.fax === "" && page.texts.mobile === ""
                     && page.texts.email === "" && page.texts.address === ""
            kind: StatusPanel.Empty
            title: qsTr("There is no way to reach this person")
            color: "transparent"
        }
    }
}
