import QtQuick
import Tarnwell.Ui

// A list with a heading above each run of rows whose role `heading` is the same.
ListPage {
    id: grouped

    // Longer headings show their first characters and "..."; 0 for no limit.
    property int longestHeading: 0

    section.property: "heading"
    section.delegate: GroupHeading {
        required property string section

        width: ListView.view.width
        // qmllint disable unqualified
        text: grouped.longestHeading > 0 && section.length > grouped.longestHeading
              ? section.slice(0, grouped.longestHeading) + "..." : section
        // qmllint enable unqualified
    }
}
