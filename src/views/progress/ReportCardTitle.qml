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

    // Neither text asks for its own width: a long name wraps in the card rather than widening it.
    StruckText {
        objectName: "lblReportTitle"
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: heading.title
        look: Theme.bodyStrong
        struck: heading.struck
        Accessible.role: Accessible.Heading
    }
    StyledText {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: heading.scope
        look: Theme.caption
    }
}
