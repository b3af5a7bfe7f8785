import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// A line of a form that takes digits and points. Whether they make a number is for the screen to say.
FocusScope {
    id: row

    property string caption
    property alias text: field.text
    property string unit
    property alias readOnly: field.readOnly
    property alias maximumLength: field.maximumLength
    property bool signed
    // Also takes commas, blanks and a minus sign, for amounts written as the user is used to, refunds included.
    property bool grouped
    // For devices whose number keyboard has no point.
    property bool punctuationKeyboard

    signal edited(string text)

    Layout.fillWidth: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    RowBase {
        id: face
        anchors.fill: parent
        verticalPadding: Theme.space8
        interactive: false
        Accessible.ignored: true
        onClicked: {
            field.cursorPosition = field.length
            field.forceActiveFocus()
        }

        contentItem: RowLayout {
            spacing: Theme.space12

            TextPair { upper.text: row.caption }
            InputField {
                id: field
                Layout.fillWidth: false
                implicitWidth: 3 * Theme.controlHeight
                focus: true
                rightPadding: Theme.space16 + (row.unit ? unitLabel.width + Theme.space8 : 0)
                horizontalAlignment: TextInput.AlignRight
                inputMethodHints: row.punctuationKeyboard ? Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
                                                          : Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator {
                    regularExpression: row.signed ? /-?[0-9.]*/ : row.grouped ? /[-0-9., ]*/ : /[0-9.]*/
                }
                Accessible.name: row.caption
                onTextEdited: row.edited(text)

                StyledText {
                    id: unitLabel
                    anchors { right: parent.right; rightMargin: Theme.space16; verticalCenter: parent.verticalCenter }
                    text: row.unit
                    look: Theme.bodyMuted
                }
            }
        }
    }
}
