pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Documents
import Tarnwell.Ui

ScreenPage {
    id: page

    required property RFIChildGeneral screen

    view: screen

    GroupedListPage {
        longestHeading: 35
        model: page.screen.rows
        emptyText: qsTr("There are no items on File!")
        delegate: ListRow {
            required property int index
            required property string line
            required property string status

            width: ListView.view.width
            iconName: "info"
            title: line
            subtitle: status
            chevron: true
            onClicked: page.screen.showPlanRoomRFI(index)
        }
    }
}
