import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property AddEditWeather screen

    view: screen

    FormPage {
        buttons: FormButtons { form: page.screen; saveVisible: page.screen.state !== "noedit" }

        Card {
            ValueRow { objectName: "lblDate"; caption: qsTr("Date"); value: page.screen.dateText }
            FormRow {
                objectName: "cmbCondition"
                caption: qsTr("Condition")
                line: page.screen.condition
                onClicked: page.screen.chooseCondition()
            }
            NumberRow {
                objectName: "txtPrecipitation"
                caption: qsTr("Precipitation")
                unit: "''"
                text: page.screen.precipitation
                punctuationKeyboard: page.screen.punctuationKeyboard
                onEdited: text => page.screen.precipitation = text
            }
            NumberRow {
                objectName: "txtTemperatureHigh"
                caption: qsTr("High")
                unit: page.screen.unit
                signed: true
                text: page.screen.temperatureHigh
                punctuationKeyboard: page.screen.punctuationKeyboard
                onEdited: text => page.screen.temperatureHigh = text
            }
            NumberRow {
                objectName: "txtTemperatureLow"
                caption: qsTr("Low")
                unit: page.screen.unit
                signed: true
                text: page.screen.temperatureLow
                punctuationKeyboard: page.screen.punctuationKeyboard
                onEdited: text => page.screen.temperatureLow = text
            }
        }
    }
}
