import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Ui

// A work order, a company, or the heading above the companies.
Item {
    id: item

    required property int index
    required property bool isHeading
    required property bool isCompany
    required property bool isFavorite
    required property string name
    required property string status
    required property string description

    signal opened
    signal markerTapped

    height: isHeading ? heading.height : row.height
    state: isHeading ? "companies" : "normal"
    states: [State { name: "normal" }, State { name: "companies" }]

    StyledText {
        id: heading

        visible: item.isHeading
        topPadding: Theme.space12
        leftPadding: Theme.space4
        text: item.name
        look: Theme.heading
    }

    RowBase {
        id: row

        width: item.width
        visible: !item.isHeading
        rightPadding: Theme.space8
        highlighted: item.ListView.isCurrentItem
        text: item.name
        Accessible.description: item.description
        onClicked: item.opened()

        contentItem: RowLayout {
            spacing: Theme.space16

            Icon { name: item.isCompany ? "building" : "document"; tone: "primary" }

            ColumnLayout {
                spacing: Theme.space4

                RowLayout {
                    spacing: Theme.space8

                    StyledText {
                        objectName: "lblID"
                        Layout.fillWidth: true
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        text: item.name
                        look: Theme.title
                        maximumLineCount: 2
                    }
                    StyledText {
                        objectName: "lblStatus"
                        Layout.fillWidth: true
                        text: item.status
                        look: Theme.caption
                        maximumLineCount: 1
                    }
                }
                StyledText {
                    objectName: "lblTitle"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: item.description
                    look: Theme.bodyMuted
                    maximumLineCount: 2
                }
            }

            IconButton {
                objectName: item.isFavorite ? "imgFavorite" : "imgNoFavorite"
                text: item.isFavorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                onClicked: item.markerTapped()

                Components.Favorites { visible: item.isFavorite }
                Components.Nofavorites { visible: !item.isFavorite }
            }
        }
    }
}
