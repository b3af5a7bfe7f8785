pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property AddEditCensusCompany screen

    view: screen

    // The day of the census line to come; today's picker has none, since its line is always today's.
    TitleBar {
        visible: page.screen.dateText !== ""
        titleName: "DateIssued"
        title: page.screen.dateText
    }

    ListPage {
        objectName: "lstCompanies"
        model: page.screen.companies
        delegate: ListRow {
            required property int index
            required property string name
            required property string role

            objectName: "CompaniesRenderer"
            width: ListView.view.width
            iconName: "building"
            title: name
            subtitle: role
            chevron: true
            onClicked: page.screen.pick(index)
        }
    }
}
