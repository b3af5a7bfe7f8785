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

    // Side by side when the screen is wider than high, so that the contacts keep their room on a turned phone.
    GridLayout {
        id: sides

        readonly property bool wide: page.width > page.height

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: Theme.space16
        columns: wide ? 2 : 1
        columnSpacing: 0
        rowSpacing: Theme.space8

        ColumnLayout {
            id: profileColumn

            Layout.fillWidth: true
            Layout.fillHeight: sides.wide
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.space8

            // As wide as the rows of a list beside or under it.
            Card {
                Layout.leftMargin: (profileColumn.width - Theme.contentWidth(profileColumn.width)) / 2
                Layout.rightMargin: Layout.leftMargin

                ValueRow {
                    objectName: "lblphone"
                    caption: qsTr("Telephone")
                    value: page.texts.phone ?? ""
                    maximumLines: 2
                    link: value !== ""
                    interactive: true // Empty too: it opens the dialler.
                    onClicked: page.screen.callPhone()
                }
                ValueRow {
                    objectName: "lblfax"
                    caption: qsTr("Fax")
                    value: page.texts.fax ?? ""
                    maximumLines: 2
                    link: value !== ""
                    interactive: true
                    onClicked: page.screen.callFax()
                }
                ValueRow {
                    objectName: "lblWS"
                    caption: qsTr("Web Page")
                    value: page.texts.webPage ?? ""
                    maximumLines: 2
                    link: value !== ""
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

            Item { Layout.fillHeight: true; visible: sides.wide }
        }

        ColumnLayout {
            id: contactsColumn

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0

            SectionHeading {
                Layout.leftMargin: (contactsColumn.width - Theme.contentWidth(contactsColumn.width)) / 2
                Layout.rightMargin: Layout.leftMargin
                text: qsTr("Contacts")
            }

            ListPage {
                id: contacts

                objectName: "contactLst"
                model: page.screen.contactLst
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
    }
}
