import QtQuick
import Tarnwell.Ui

// A list with a heading above each run of rows whose role `heading` is the same.
ListPage {
    section.property: "heading"
    section.delegate: GroupHeading {
        required property string section

        width: ListView.view.width
        text: section
    }
}
