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

            width: ListView.view.width
            iconName: "document"
            title: subject
            subtitle: status
            chevron: true // On every row, with a document or without.
            onClicked: page.screen.showPlanRoomPS(index)
        }
    }
}
