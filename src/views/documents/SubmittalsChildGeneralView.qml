pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Documents
import Tarnwell.Ui

ScreenPage {
    id: page

    required property SubmittalsChildGeneral screen

    view: screen

    GroupedListPage {
        longestHeading: 35
        model: page.screen.rows
        emptyText: qsTr("There are no items on File!")
        delegate: ListRow {
            required property int index
            required property string subject
            required property string status
            required property bool hasDocument

            width: ListView.view.width
            iconName: "document"
            title: subject
            subtitle: status
            chevron: hasDocument
            onClicked: page.screen.showPlanRoomPS(index)
        }
    }
}
