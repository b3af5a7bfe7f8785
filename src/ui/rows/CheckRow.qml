import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// A line of a form that is ticked or not. A tap only asks for the other value.
Item {
    id: row

    property string caption
    property bool checked
    property bool locked

    signal toggled(bool checked)

    Layout.fillWidth: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    RowBase {
        id: face
        anchors.fill: parent
        enabled: !row.locked
        text: row.caption
        Accessible.role: Accessible.CheckBox
        Accessible.checked: row.checked
        onClicked: row.toggled(!row.checked)

        contentItem: RowLayout {
            spacing: Theme.space12

            TextPair { upper { text: row.caption; look: row.locked ? Theme.greyTextLargeMiddle : Theme.body } }
            CheckIndicator { checked: row.checked; opacity: row.locked ? Theme.disabledOpacity : 1 }
        }
    }
}
