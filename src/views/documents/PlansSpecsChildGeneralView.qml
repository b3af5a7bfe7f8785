pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Documents
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PlansSpecsChildGeneral screen

    view: screen

    // The headings lie among the documents in the file, so they are rows here, drawn as the other lists' headings.
    // Without rows the list stays blank: unlike the other document lists it says nothing.
    ListPage {
        model: page.screen.rows
        delegate: Item {
            id: entry

            required property int index
            required property bool isHeading
            required property string line
            required property string detail
            required property bool hasDocument

            width: ListView.view.width
            implicitHeight: isHeading ? heading.implicitHeight : document.implicitHeight

            GroupHeading {
                id: heading

                width: entry.width
                visible: entry.isHeading
                text: entry.line
            }

            ListRow {
                id: document

                width: entry.width
                visible: !entry.isHeading
                iconName: "document"
                title: entry.line
                subtitle: entry.detail
                chevron: entry.hasDocument
                onClicked: page.screen.goToSpecs(entry.index)
            }
        }
    }
}
