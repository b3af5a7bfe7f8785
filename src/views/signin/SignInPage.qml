import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Ui

// The logo above a card of fields.
FormPage {
    default property alias fields: card.content

    objectName: "scrllrLogin"
    centered: true
    maximumWidth: Theme.panelWidth
    content: [
        Components.Tarnwelllogo {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.space8
        },
        Card { id: card; padded: true }
    ]
}
