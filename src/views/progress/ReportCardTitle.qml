import QtQuick
import QtQuick.Layouts
import Tarnwell.Ui

// The author and status of a report, over its scope.
ColumnLayout {
    id: heading

    property string title
    property string scope
    property bool struck

    Layout.fillWidth: true
    Layout.margins: Theme.space16
    spacing: Theme.space4

    StruckText {
        objectName: "lblReportTitle"
        Layout.fillWidth: true
        text: heading.title
        look: Theme.bodyStrong
        struck: heading.struck
        Accessible.role: Accessible.Heading
    }
    StyledText {
        Layout.fillWidth: true
        text: heading.scope
        look: Theme.caption
    }
}
