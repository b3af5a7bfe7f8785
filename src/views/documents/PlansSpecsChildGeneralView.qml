pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Documents
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PlansSpecsChildGeneral screen

    view: screen

    ListPage {
        model: page.screen.rows
        emptyText: qsTr("There are no items on File!")
        delegate: ListRow {
            required property int index
            required property bool isHeading
            required property string line
            required property string detail
            required property bool hasDocument

            width: ListView.view.width
            framed: !isHeading
            interactive: !isHeading
            iconName: isHeading ? "" : "document"
            title: line
            titleLook: isHeading ? Theme.bodyStrong : Theme.body
            subtitle: detail
            chevron: hasDocument
            onClicked: page.screen.goToSpecs(index)
        }
    }
}
