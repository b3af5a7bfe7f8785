import QtQuick
import Tarnwell.Common

// Whose report and which day a section screen shows. Its children are controls at its right end.
TitleBar {
    id: heading

    property string author
    property string dateText

    titleName: "lblAuthor"
    title: author.trim()
    subtitle: dateText.trim()
}
