pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property ProgressReportCensus screen

    view: screen

    ReportHeading {
        objectName: "lblCensusDate"
        author: page.screen.author
        dateText: page.screen.dateText
    }

    ListPage {
        objectName: "lstCensus"
        model: page.screen.lines
        delegate: ListRow {
            required property int index
            required property string company
            required property string crew
            required property string work

            objectName: "CensusRenderer"
            width: ListView.view.width
            title: company
            subtitle: work
            detail: crew
            chevron: true
            onClicked: page.screen.showLine(index)
        }
    }
}
