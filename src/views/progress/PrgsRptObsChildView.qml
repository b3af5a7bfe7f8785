pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PrgsRptObsChild screen

    view: screen

    ListPage {
        objectName: "lstObservations"
        model: page.screen.sections
        emptyText: page.screen.empty ? qsTr("There are no Observations on File!") : ""
        delegate: ListRow {
            required property int index
            required property string sectionTitle
            required property bool written

            objectName: "grpObsSection"
            width: ListView.view.width
            title: sectionTitle
            minimumHeight: Theme.rowHeight
            iconName: "document"
            titleLook: Theme.body
            detail: written ? qsTr("Updated") : qsTr("None")
            detailLook: written ? Theme.bgWhitegreenTextLargeMiddle : Theme.bgWhitegreyTextLargeMiddle
            chevron: true
            onClicked: page.screen.showSection(index)
        }
    }
}
