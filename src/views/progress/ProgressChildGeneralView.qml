pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property ProgressChildGeneral screen

    view: screen

    ListPage {
        model: page.screen.cards
        spacing: Theme.space16
        emptyText: page.screen.state === "noRecords" ? qsTr("There are no Progress Reports on File!") : ""
        delegate: Card {
            id: card

            required property int index
            required property string number
            required property string reportTitle
            required property string scope
            required property string weather
            required property string precipitation
            required property string census
            required property string observations
            required property string photos
            required property bool cancelled

            width: ListView.view.width

            ReportCardTitle {
                title: card.reportTitle
                scope: card.scope
                struck: card.cancelled
            }
            ReportCardRow {
                objectName: "grpWeather" + card.number
                iconName: "weather"
                caption: qsTr("Weather")
                detail: card.weather
                secondDetail: card.precipitation
                struck: card.cancelled
                chevron: false
                onClicked: page.screen.showSection(card.index, ProgressChildGeneral.Weather)
            }
            ReportCardRow {
                objectName: "grpCensus" + card.number
                iconName: "person"
                caption: qsTr("Census")
                detail: card.census
                struck: card.cancelled
                onClicked: page.screen.showSection(card.index, ProgressChildGeneral.Census)
            }
            ReportCardRow {
                objectName: "grpObs" + card.number
                iconName: "document"
                caption: qsTr("Observations")
                detail: card.observations
                struck: card.cancelled
                onClicked: page.screen.showSection(card.index, ProgressChildGeneral.Observations)
            }
            ReportCardRow {
                objectName: "grpPhotos" + card.number
                iconName: "picture"
                caption: qsTr("Photos")
                detail: card.photos
                struck: card.cancelled
                onClicked: page.screen.showSection(card.index, ProgressChildGeneral.Photos)
            }
        }
    }
}
