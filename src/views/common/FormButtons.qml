import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Components as Components
import Tarnwell.Ui

// Cancel and Save, for the `buttons` of a FormPage.
RowLayout {
    id: buttons

    required property FormView form
    property alias saveName: saveButton.objectName
    property alias saveVisible: saveButton.visible

    enabled: !form.saving
    spacing: Theme.space12

    Components.Cancel { objectName: "btnCancel"; onClicked: buttons.form.cancel() }
    Components.Save { id: saveButton; objectName: "btnSave"; onClicked: buttons.form.save() }
}
