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
    // What an empty list says; without it the panel shows its title and Cancel alone.
    property string emptyText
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
        objectName: "emptyNote"
        Layout.fillWidth: true
        visible: list.count === 0 && text !== ""
        padding: panel.padding
        text: panel.emptyText
        look: Theme.bodyMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
