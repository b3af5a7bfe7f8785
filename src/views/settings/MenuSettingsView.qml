import QtQuick
import Tarnwell.Common
import Tarnwell.Settings
import Tarnwell.Ui

ScreenPage {
    id: page

    required property MenuSettings screen

    view: screen

    FormPage {
        Card {
            ListRow {
                objectName: "grpData"
                iconName: "wifi"
                title: qsTr("Sync Data")
                subtitle: page.screen.dataChoice
                subtitleName: "lblData"
                chevron: true
                onClicked: page.screen.chooseDataNetwork()
            }
            ListRow {
                objectName: "grpClearData"
                iconName: "trash"
                title: qsTr("Clear Local Data")
                subtitle: qsTr("Removes your favorite work orders' files from this device")
                chevron: true
                onClicked: page.screen.askToClear()
            }
            ListRow {
                objectName: "grpVersion"
                iconName: "info"
                title: qsTr("Version")
                detail: page.screen.version
                interactive: false
            }
        }
    }
}
