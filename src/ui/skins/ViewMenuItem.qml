import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

RowBase {
    id: item

    // The base name of a packaged picture, such as "ic_menu_search".
    property string picture

    width: parent?.width ?? 0
    minimumHeight: Theme.controlHeight + Theme.space4
    framed: false
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.MenuItem

    contentItem: RowLayout {
        spacing: Theme.space16

        Picture { baseName: item.picture }
        StyledText {
            Layout.fillWidth: true
            text: item.text
            maximumLineCount: 1
        }
    }
}
