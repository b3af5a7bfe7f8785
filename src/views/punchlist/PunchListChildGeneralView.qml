pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.PunchList
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PunchListChildGeneral screen
    // In the order of the stages.
    readonly property list<string> tones: ["primary", "accent", "primary", "success", "muted"]
    readonly property list<string> icons: ["edit", "clock", "check", "check", "close"]

    view: screen

    ListPage {
        model: page.screen.cards
        spacing: Theme.space16
        emptyText: qsTr("There are no items on File!")
        delegate: Card {
            id: card

            required property int index
            required property string cardTitle
            required property list<string> counts

            width: ListView.view.width
            title: cardTitle

            Repeater {
                model: page.screen.stageLabels

                ListRow {
                    id: row

                    required property int index
                    required property string modelData

                    iconName: page.icons[index]
                    iconTone: page.tones[index]
                    title: modelData
                    detail: card.counts[index] ?? ""
                    chevron: true
                    onClicked: page.screen.showPunchDetail(card.index, row.index)
                }
            }
        }
    }
}
