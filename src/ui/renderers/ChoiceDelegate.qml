import QtQuick

// A ChoiceRenderer as a ChoiceList's delegate. An entry is a string, or has a `text` and perhaps a `detail`.
ChoiceRenderer {
    required property int index
    required property var model
    readonly property var entry: model.text !== undefined ? model : model.modelData
    readonly property ChoiceList choices: ListView.view as ChoiceList

    text: entry?.text ?? entry ?? ""
    detail: entry?.detail ?? ""
    selected: choices ? index === choices.chosenIndex : ListView.isCurrentItem
    onClicked: choices?.picked(index)
}
