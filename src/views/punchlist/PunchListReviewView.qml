pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.PunchList
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PunchListReview screen

    view: screen

    TitleBar {
        titleName: "lblWorkFlow"
        title: page.screen.heading

        PrimaryButton {
            objectName: "btnCommit"
            visible: page.screen.commitOffered
            iconName: "check"
            text: qsTr("Commit")
            onClicked: page.screen.commit()
        }
    }

    ListPage {
        model: page.screen.items
        // A stage without items shows an empty list; only a missing punch list says so.
        emptyText: page.screen.state === "noRecords" ? qsTr("The punch list is not on this device") : ""
        delegate: PunchRenderer {
            width: ListView.view.width
            onViewed: page.screen.OpenViewPunchListItem(index)
            onEdited: page.screen.OpenEditPunchListItem(index)
            onTicked: ticked => page.screen.setTicked(index, ticked)
        }
    }
}
