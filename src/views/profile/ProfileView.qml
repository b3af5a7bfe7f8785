import QtQuick
import Tarnwell.Common
import Tarnwell.Profile
import Tarnwell.Ui

ScreenPage {
    id: page

    required property Profile screen
    readonly property var texts: screen.texts

    view: screen

    // Without a record every text stays empty, and nothing more is said.
    FormPage {
        Card {
            ValueRow { objectName: "lblCustomer"; caption: qsTr("Customer"); value: page.texts.customer ?? ""; maximumLines: 2 }
            ValueRow { objectName: "lblFacility"; caption: qsTr("Facility"); value: page.texts.facility ?? ""; maximumLines: 2 }
            ValueRow { objectName: "lblFacility2"; caption: qsTr("Region"); value: page.texts.region ?? ""; maximumLines: 2 }
            ValueRow { objectName: "lblContact"; caption: qsTr("Customer Contact"); value: page.texts.contact ?? ""; maximumLines: 2 }
            ValueRow { objectName: "lblManager"; caption: qsTr("Project Manager"); value: page.texts.manager ?? ""; maximumLines: 2 }
        }

        // Without a record too, the map is asked for whatever address there is, even none.
        Card {
            title: qsTr("Location")

            ValueRow {
                objectName: "lblLocation"
                caption: qsTr("Work Location")
                value: page.texts.location ?? ""
                maximumLines: 2
                interactive: false
            }
            ValueRow {
                objectName: "vgroup1"
                caption: qsTr("Address")
                value: page.texts.address ?? ""
                maximumLines: 2
                link: true
                iconName: "location"
                onClicked: page.screen.openLocation()
            }
        }
    }
}
