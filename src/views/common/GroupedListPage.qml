import QtQuick
import Tarnwell.Ui

// A list with a heading above each run of rows whose role `heading` is the same.
ListPage {
    id: list

    // The text shown for a group, when it is not the group's name itself.
    property var headingOf: null

    section.property: "heading"
    section.delegate: GroupHeading {
        required property string section

        width: ListView.view.width
        text: list.headingOf ? list.headingOf(section) : section
    }
}
