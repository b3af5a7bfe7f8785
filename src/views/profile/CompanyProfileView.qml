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
    readonly property real contentWidth: Theme.contentWidth(width)

    view: screen

    Card {
        Layout.topMargin: Theme.space16
        Layout.maximumWidth: page.contentWidth
        Layout.alignment: Qt.AlignHCenter

        ValueRow {
            objectName: "lblphone"
            caption: qsTr("Telephone")
            value: page.texts.phone ?? ""
            maximumLines: 2
            link: value !== ""
            onClicked: page.screen.callPhone()
        }
        ValueRow {
            objectName: "lblfax"
            caption: qsTr("Fax")
            value: page.texts.fax ?? ""
            maximumLines: 2
            link: value !== ""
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

    SectionHeading {
        Layout.maximumWidth: page.contentWidth
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.space8
        text: qsTr("Contacts")
    }

    ListPage {
        id: contacts

        objectName: "contactLst"
        model: page.screen.contactLst
        emptyText: qsTr("This company has no contact people.")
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
