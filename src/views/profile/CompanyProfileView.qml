pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Profile
import Tarnwell.Ui

ScreenPage {
    id: page

    required property CompanyProfile screen
    readonly property var texts: screen.texts

    view: screen

    ListPage {
        id: contacts

        objectName: "contactLst"
        model: page.screen.contactLst
        header: ColumnLayout {
            width: ListView.view.width
            spacing: Theme.space8

            Card {
                Layout.bottomMargin: Theme.space8

                ValueRow {
                    objectName: "lblphone"
                    caption: qsTr("Telephone")
                    value: page.texts.phone ?? ""
                    maximumLines: 2
                    link: value !== ""
                    iconName: "link"
                    onClicked: page.screen.callPhone()
                }
                ValueRow {
                    objectName: "lblfax"
                    caption: qsTr("Fax")
                    value: page.texts.fax ?? ""
                    maximumLines: 2
                    link: value !== ""
                    iconName: "link"
                    onClicked: page.screen.callFax()
                }
                ValueRow {
                    objectName: "lblWS"
                    caption: qsTr("Web Page")
                    value: page.texts.webPage ?? ""
                    maximumLines: 2
                    link: value !== ""
                    iconName: "link"
                    onClicked: page.screen.openWebPage()
                }
                ValueRow {
                    objectName: "lblLocation2"
                    caption: qsTr("Address")
                    value: page.texts.address ?? ""
                    maximumLines: 2
                    link: true
                    iconName: "location"
                    onClicked: page.screen.openLocation()
                }
            }

            SectionHeading { text: qsTr("Contacts") }
            StyledText {
                Layout.fillWidth: true
                visible: contacts.count === 0
                leftPadding: Theme.space4
                text: qsTr("This company has no contact people.")
                look: Theme.bodyMuted
            }
        }
        delegate: ListRow {
            required property int index
            required property string contactName
            required property string position

            width: ListView.view.width
            iconName: "person"
            title: contactName
            subtitle: position
            subtitleName: "lbltitle"
            chevron: true
            onClicked: page.screen.openContact(index)
        }
    }
}
