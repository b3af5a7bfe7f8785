import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Navigation
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property ProgressReportObs screen

    view: screen

    ReportHeading {
        objectName: "lblCensusDate"
        author: page.screen.author
        dateText: page.screen.dateText
    }

    ViewHost {
        objectName: "vnPrgsRptObsChild"
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: page.screen.vnPrgsRptObsChild
        slideDuration: Theme.slideDuration
    }
}
