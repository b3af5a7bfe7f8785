import QtQuick
import Tarnwell.Common
import Tarnwell.Components as Components
import Tarnwell.Ui
import Tarnwell.Workorders

ScreenPage {
    id: page

    required property MenuWorkorder screen

    view: screen

    FormPage {
        Grid {
            id: grid

            // Rows follow from the columns; a Grid told both complains while one of them changes.
            readonly property int rowCount: 8 / columns
            readonly property real roomForHeight: (page.height - 2 * Theme.space16 + spacing) / rowCount - spacing
            readonly property real tileWidth: (Theme.contentWidth(page.width) + spacing) / columns - spacing
            readonly property real tileHeight: Math.max(Theme.tileSize, Math.min(roomForHeight, tileWidth))

            columns: page.width > page.height ? 4 : 2
            spacing: Theme.space12

            Components.Contacts {
                objectName: "imgContacts"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "ContactsRect"
                onClicked: page.screen.openContacts()
            }
            Components.Progress {
                objectName: "imgProgress"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "ProgressRect"
                onClicked: page.screen.openProgress()
            }
            Components.Punchlistwo {
                objectName: "imgPunchList"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "PunchListRect"
                onClicked: page.screen.openPunchList()
            }
            Components.Ps {
                objectName: "imgPlansSpecs"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "PlansSpecsRect"
                onClicked: page.screen.openPlansSpecs()
            }
            Components.Rfi {
                objectName: "imgRFI"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "RFIRect"
                onClicked: page.screen.openRFI()
            }
            Components.Submittals {
                objectName: "imgSubmittals"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "SubmittalsRect"
                onClicked: page.screen.openSubmittals()
            }
            Components.Schedule {
                objectName: "imgSchedule"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "ScheduleRect"
                onClicked: page.screen.openSchedule()
            }
            Components.Profile {
                objectName: "imgProfile"
                width: grid.tileWidth; height: grid.tileHeight
                highlightName: "ProfileRect"
                onClicked: page.screen.openProfile()
            }
        }
    }
}
