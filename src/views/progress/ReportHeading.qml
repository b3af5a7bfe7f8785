import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Ui

// Whose report and which day a section screen shows. Its children are controls at its right end.
TitleBar {
    id: heading

    property string author
    property string dateText

    titleName: "lblAuthor"
    title: author.trim()
    subtitle: dateText.trim()
}
