pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property AddEditCensusCompany screen

    view: screen

    TitleBar {
        objectName: "DateIssued"
        visible: page.screen.dateText !== ""
        title: qsTr("Choose the company")
        subtitle: page.screen.dateText
    }

    ListPage {
        objectName: "lstCompanies"
        model: page.screen.companies
        emptyText: qsTr("There are no companies on this work order.")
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
