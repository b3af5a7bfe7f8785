pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tarnwell.Components as Components
import Tarnwell.Theme

Panel {
    id: panel

    property alias model: list.model
    property alias currentIndex: list.chosenIndex
    // A ChoiceDelegate, which reports its own tap.
    property alias delegate: list.delegate
    property alias listName: list.objectName
    property string emptyText: qsTr("There is nothing to choose from.")
    property bool cancellable: true

    signal picked(int index)
    signal cancelled

    contentMargin: 0
    buttons: Components.Cancel { visible: panel.cancellable; onClicked: panel.cancelled() }

    ChoiceList {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: count > 0
        delegate: ChoiceDelegate {}
        onPicked: index => panel.picked(index)
    }

    StyledText {
        Layout.fillWidth: true
        visible: list.count === 0
        padding: panel.padding
        text: panel.emptyText
        look: Theme.bodyMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
