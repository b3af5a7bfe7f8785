import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Progress
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PrgsRprtObsDetail screen

    view: screen

    ReportHeading {
        objectName: "lblCensusDate"
        author: page.screen.author
        dateText: page.screen.dateText

        EditButton {
            objectName: "EditObs"
            visible: page.screen.editable
            marked: page.screen.editPressed
            onPressed: page.screen.edit()
        }
    }

    FormPage {
        Card {
            padded: true
            title: page.screen.title

            StyledText {
                objectName: "lblObsContent"
                Layout.fillWidth: true
                text: page.screen.content
                look: Theme.body
            }
        }
    }
}
