import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// A sheet over a backdrop: a title, content that shrinks or scrolls, and buttons.
Item {
    id: panel

    default property alias content: column.data
    property alias buttons: buttonGrid.data
    property string title
    property int contentMargin: padding

    readonly property bool low: height < 6 * Theme.rowHeight
    // On a phone held sideways the buttons stand beside the content and leave it the height.
    readonly property bool sideways: low && width > Theme.panelWidth + 2 * Theme.rowHeight && hasButtons
    readonly property bool hasButtons: buttonGrid.visibleChildren.length > 0
    readonly property int padding: Theme.space24
    readonly property int gap: low ? Theme.space8 : Theme.space16

    signal backdropClicked

    anchors.fill: parent

    Backdrop {
        objectName: "backdrop"
        onClicked: panel.backdropClicked()
    }

    Sheet {
        id: sheet

        readonly property int edge: panel.low && !panel.sideways ? Theme.space8 : Theme.space16
        readonly property real buttonsHeight: panel.hasButtons ? buttonGrid.height + 2 * edge : edge
        readonly property real footHeight: panel.sideways ? edge : buttonsHeight
        readonly property real wantedHeight: Math.max(body.y + column.implicitHeight + footHeight, buttonsHeight)

        anchors.centerIn: parent
        width: Math.min(panel.sideways ? Theme.formWidth : Theme.panelWidth, panel.width - 2 * Theme.space16)
        height: Math.min(Math.ceil(wantedHeight), panel.height - 2 * (panel.low ? Theme.space4 : Theme.space16))
        Accessible.role: Accessible.Dialog
        Accessible.name: panel.title

        StyledText {
            id: heading
            width: body.width
            leftPadding: panel.padding
            rightPadding: panel.padding
            topPadding: panel.gap + Theme.space4
            bottomPadding: panel.gap
            text: panel.title
            look: Theme.title
            maximumLineCount: panel.low ? 1 : 2
        }

        Scroller {
            id: body
            y: panel.title ? Math.ceil(heading.height) : panel.gap + Theme.space8
            width: sheet.width - (panel.sideways ? buttonGrid.width + sheet.edge + panel.gap : 0)
            height: sheet.height - y - sheet.footHeight
            contentHeight: column.height

            ColumnLayout {
                id: column
                x: panel.contentMargin
                width: body.width - 2 * x
                height: Math.max(body.height, Layout.minimumHeight)
                spacing: panel.gap
            }
        }

        GridLayout {
            id: buttonGrid
            x: panel.sideways ? body.width + panel.gap : Math.round((sheet.width - width) / 2)
            y: sheet.height - height - sheet.edge
            flow: panel.sideways ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rowSpacing: Theme.space8
            columnSpacing: Theme.space12
        }
    }
}
