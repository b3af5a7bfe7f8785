import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Documents
import Tarnwell.Navigation
import Tarnwell.Ui

ScreenPage {
    id: page

    required property DocumentFrame screen

    view: screen

    ViewHost {
        objectName: page.screen.navigatorName
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: page.screen.navigator
        slideDuration: Theme.slideDuration
    }
}
