pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Ui

// The root of a ModuleView's view: its children in a column, or the cover that says why not, and its panels on top.
Rectangle {
    id: page

    required property ModuleView view
    default property alias content: column.data

    color: Theme.page

    ColumnLayout {
        id: column

        anchors.fill: parent
        visible: page.view.cover === ModuleView.NoCover
        spacing: 0
    }

    Item {
        anchors.fill: parent

        When {
            condition: page.view.cover === ModuleView.Loading

            StatusPanel { objectName: "loading" }
        }
        When {
            condition: page.view.cover === ModuleView.LoadFailed

            StatusPanel {
                objectName: "loadFailed"
                kind: StatusPanel.Failed
                title: qsTr("The data could not be fetched")
                text: qsTr("Check the connection, and try again.")
            }
        }
        When {
            condition: page.view.cover === ModuleView.NoNetwork

            StatusPanel {
                objectName: "nonetwork"
                kind: StatusPanel.Offline
                text: qsTr("This needs a connection. Try again when you are back online.")
            }
        }
    }

    PanelHost { parent: page.view.panelLayer; panels: page.view.panels }
}
