import QtQuick
import Tarnwell.Common
import Tarnwell.Ui

ChoiceRow {
    required property FormLine line

    value: line.text
    picked: line.picked
    locked: line.locked
    look: line.look === FormLine.Chosen ? Theme.orangeTextLargeMiddle
        : line.look === FormLine.Set ? Theme.bgWhitegreenTextLargeMiddle : Theme.bgWhitegreyTextLargeMiddle
}
