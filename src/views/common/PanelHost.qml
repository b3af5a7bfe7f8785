pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Ui

Item {
    id: host

    required property Panels panels

    readonly property Component plainRow: Component { ChoiceDelegate {} }
    readonly property Component filterRow: Component { FilterRenderer {} }
    readonly property Component syncRow: Component { SyncRenderer {} }
    readonly property Component locationRow: Component { LocationRenderer {} }
    readonly property Component responsibleRow: Component { ResponsibleRenderer {} }
    readonly property Component weatherRow: Component { WeatherRenderer {} }
    readonly property Component milestoneRow: Component { MilestoneRenderer {} }
    readonly property Component scopeRow: Component { ScopeRenderer {} }
    readonly property Component ratingRow: Component { RatingRenderer {} }
    readonly property var renderers: ({
        FilterRenderer: filterRow,
        SyncRenderer: syncRow,
        LocationRenderer: locationRow,
        ResponsibleRenderer: responsibleRow,
        WeatherRenderer: weatherRow,
        MilestoneRenderer: milestoneRow,
        ScopeRenderer: scopeRow,
        RatingRenderer: ratingRow
    })

    anchors.fill: parent

    When {
        condition: host.panels.kind === Panels.Choice

        ChoicePanel {
            title: host.panels.title
            listName: host.panels.controlName
            model: host.panels.choices
            currentIndex: host.panels.currentIndex
            emptyText: host.panels.emptyText
            delegate: host.renderers[host.panels.renderer] ?? host.plainRow
            onPicked: index => host.panels.pick(index)
            onCancelled: host.panels.cancel()
            onBackdropClicked: host.panels.tapBackdrop()
        }
    }

    When {
        condition: host.panels.kind === Panels.Date

        DatePanel {
            title: host.panels.title
            heading: host.panels.date.text
            day: host.panels.date.day
            month: host.panels.date.month
            year: host.panels.date.year
            dayCount: host.panels.date.dayCount
            monthNames: host.panels.date.monthNames
            onSpun: (day, month, year) => host.panels.date.spin(day, month, year)
            onSelected: host.panels.accept()
            onCancelled: host.panels.cancel()
        }
    }

    When {
        condition: host.panels.kind === Panels.Text

        TextPanel {
            title: host.panels.title
            boxName: host.panels.controlName
            text: host.panels.text
            readOnly: host.panels.readOnly
            focuses: host.panels.focuses
            confirmButton: host.panels.saves ? "save" : "continue"
            onConfirmed: text => host.panels.confirmText(text)
            onCancelled: host.panels.cancelText(draft)
        }
    }

    When {
        condition: host.panels.kind === Panels.Picture

        PicturePanel {
            title: host.panels.title
            onCameraClicked: host.panels.useCamera()
            onGalleryClicked: host.panels.useLibrary()
            onCancelled: host.panels.cancel()
        }
    }

    When {
        condition: host.panels.kind === Panels.Question

        QuestionPanel {
            labelName: host.panels.controlName
            text: host.panels.text
            onAccepted: host.panels.accept()
            onRejected: host.panels.cancel()
            onBackdropClicked: host.panels.tapBackdrop()
        }
    }

    When {
        condition: host.panels.kind === Panels.Zoom

        ZoomPanel {
            source: host.panels.picture
            onClosed: host.panels.cancel()
        }
    }
}
