import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Hub
import Tarnwell.Ui

// The add bar, and above it the buttons that upload waiting pictures.
ColumnLayout {
    id: view

    required property AddBars bars
    required property PendingPictures uploads

    spacing: 0

    PrimaryButton {
        objectName: "loadpunchlistimg"
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.space8
        visible: view.uploads.punchButtonShown
        secondary: true
        iconName: "upload"
        text: qsTr("Upload Pending Image")
        onClicked: view.uploads.uploadPunchPictures()
    }

    PrimaryButton {
        objectName: "loadprogressimg"
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.space8
        visible: view.uploads.reportButtonShown
        secondary: true
        iconName: "upload"
        text: qsTr("Upload Pending Image")
        onClicked: view.uploads.uploadReportPictures()
    }

    AddBar {
        objectName: "ProgressActions"
        visible: view.bars.bar === AddBars.ProgressActions
        enabled: !blocked
        blocked: view.bars.reportBlocked

        AddTile {
            objectName: "grpweather"
            lit: true
            text: qsTr("Weather")
            marked: view.bars.marked === AddBars.Weather
            onClicked: view.bars.tap(AddBars.Weather)

            Components.Weather { objectName: "icweather" }
        }
        AddTile {
            objectName: "grpcensus"
            lit: view.bars.censusOn
            enabled: view.bars.censusOn
            text: qsTr("Census")
            marked: view.bars.marked === AddBars.Census
            onClicked: view.bars.tap(AddBars.Census)

            Components.Census { objectName: "iccensus" }
        }
        AddTile {
            objectName: "grpObservation"
            lit: view.bars.observationOn
            enabled: view.bars.observationOn
            text: qsTr("Observation")
            marked: view.bars.marked === AddBars.Observation
            onClicked: view.bars.tap(AddBars.Observation)

            Components.Observation { objectName: "icobservation" }
        }
        AddTile {
            objectName: "grpphoto"
            lit: view.bars.photoOn
            enabled: view.bars.photoOn
            text: qsTr("Photo")
            marked: view.bars.marked === AddBars.Photo
            onClicked: view.bars.tap(AddBars.Photo)

            Components.Photo { objectName: "icphoto" }
        }
    }

    // The bars share one background, which only the report gate sets: after a blocked report the other bars are grey
    // too, until the report is open again.
    AddBar {
        objectName: "PunchListActions"
        visible: view.bars.bar === AddBars.PunchListActions
        blocked: view.bars.reportBlocked

        AddTile {
            objectName: "grppunchlist"
            text: qsTr("Add Punch Item")
            marked: view.bars.marked === AddBars.PunchItem
            onClicked: view.bars.tap(AddBars.PunchItem)

            Components.Punchlist { objectName: "icpunchlist" }
        }
    }

    AddBar {
        objectName: "ExpensesActions"
        visible: view.bars.bar === AddBars.ExpensesActions
        blocked: view.bars.reportBlocked

        AddTile {
            objectName: "grpexpenses"
            enabled: view.bars.expenseOn
            text: qsTr("Add Expense")
            marked: view.bars.marked === AddBars.Expense
            onClicked: view.bars.tap(AddBars.Expense)

            Components.Expense { objectName: "icexpenses" }
        }
    }
}
