pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Components as Components
import Tarnwell.Contacts
import Tarnwell.Ui

ScreenPage {
    id: page

    required property TeamMembers screen

    view: screen

    ListPage {
        objectName: "scrllr"
        model: page.screen.lines
        delegate: ListRow {
            id: line

            required property int index
            required property string kind
            required property int group
            required property string name
            required property string caption
            required property string position
            required property string company
            required property bool opened
            required property string tag

            readonly property bool isGroup: kind === "group"

            width: ListView.view.width
            objectName: isGroup ? ["btnSP", "btnCustomer", "btnThirdParty", "btnOther", "btnVendor"][group]
                                : kind === "none" ? "lblNoRecords" + tag : "lstWoTeam" + tag
            interactive: kind !== "none"
            iconName: isGroup ? "" : kind === "member" ? "person" : "empty"
            title: isGroup ? caption : kind === "member" ? name : qsTr("There are no records in this group.")
            titleLook: isGroup ? Theme.bodyStrong : kind === "member" ? Theme.body : Theme.bodyMuted
            subtitle: position
            detail: company
            chevron: kind === "member"
            onClicked: isGroup ? page.screen.showSection(group) : page.screen.showMember(index)

            Components.Showlst_down {
                objectName: "img_showlst" + line.tag
                visible: line.isGroup && !line.opened
            }
            Components.Hidelst_up {
                objectName: "img_hidelst" + line.tag
                visible: line.isGroup && line.opened
            }
        }
    }
}
