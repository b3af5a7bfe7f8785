import QtQuick
import QtQuick.Layouts
import Tarnwell.Hub
import Tarnwell.Ui

// Takes the header's place, and hangs the choice of what to search by under it.
Item {
    id: view

    required property SearchBar search
    required property bool choosing

    visible: search.shown
    onChoosingChanged: choosing ? field.forceActiveFocus() : field.focus = false

    Backdrop {
        height: Theme.headerHeight
        anchors { fill: undefined; left: parent.left; right: parent.right }
        color: Theme.header

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(Theme.formWidth, parent.width - 2 * Theme.space8)
            spacing: Theme.space8

            IconButton {
                objectName: "closeSearch"
                dark: true
                iconName: "close"
                text: qsTr("Close the search")
                onClicked: view.search.toggle()
            }
            InputField {
                id: field

                objectName: "txtToSearch"
                placeholderText: qsTr("Search")
                EnterKey.type: Qt.EnterKeySearch
                onPressed: view.search.offerChoices()
                onAccepted: view.search.search(text)
            }
            IconButton {
                objectName: "actionSearch"
                dark: true
                iconName: "search"
                text: qsTr("Search")
                onClicked: view.search.search(field.text)
            }
        }
    }

    Item {
        anchors { fill: parent; topMargin: Theme.headerHeight }
        visible: view.choosing

        Backdrop { onClicked: view.search.toggle() }

        Sheet {
            anchors { top: parent.top; topMargin: Theme.space8; horizontalCenter: parent.horizontalCenter }
            width: Math.min(Theme.panelWidth, Theme.contentWidth(view.width))
            height: Math.min(list.y + list.contentHeight + Theme.space8, parent.height - 2 * Theme.space8)

            StyledText {
                id: heading

                padding: Theme.space16
                leftPadding: Theme.space24
                bottomPadding: Theme.space8
                text: qsTr("Search by")
                look: Theme.captionStrong
            }
            ChoiceList {
                id: list

                objectName: "lstsearchby"
                y: Math.ceil(heading.height)
                width: parent.width
                height: parent.height - y - Theme.space8
                model: view.search.choices
                chosenIndex: view.search.searchByIndex
                delegate: SearchByRenderer {}
                onPicked: index => view.search.pickSearchBy(index)
            }
        }
    }
}
