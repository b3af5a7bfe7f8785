import QtQuick
import QtQuick.Templates as T
import Tarnwell.Theme

// A list in the middle of the page. Its rows take `width: ListView.view.width`.
PageBase {
    id: page

    readonly property alias view: list
    readonly property alias count: list.count
    property alias model: list.model
    property alias delegate: list.delegate
    property alias header: list.header
    property alias footer: list.footer
    property alias section: list.section
    property alias currentIndex: list.currentIndex
    property alias spacing: list.spacing
    property string emptyText

    clip: true

    ListView {
        id: list
        x: Math.round((page.width - width) / 2)
        width: Theme.contentWidth(page.width)
        height: page.height
        topMargin: Theme.space16
        bottomMargin: Theme.space16
        spacing: Theme.space8
        currentIndex: -1
        reuseItems: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List

        // A thumb beside the rows scrolls them too.
        containmentMask: QtObject {
            function contains(point: point): bool { return true }
        }

        T.ScrollIndicator.vertical: scrollMark
    }

    ScrollMark {
        id: scrollMark
        anchors { top: page.top; right: page.right; bottom: page.bottom }
    }

    StatusPanel {
        objectName: "emptyNote"
        visible: list.count === 0 && page.emptyText !== ""
        kind: StatusPanel.Empty
        title: page.emptyText
        color: "transparent"
    }
}
