import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Navigation
import Tarnwell.PunchList
import Tarnwell.Ui

ScreenPage {
    id: page

    required property PunchList screen

    view: screen

    FilterBar {
        caption: page.screen.filterTitle
        marked: page.screen.filterMarked
        onTouched: page.screen.touchFilter()
    }

    ViewHost {
        objectName: "vnPunchListChild"
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: page.screen.vnPunchListChild
        slideDuration: Theme.slideDuration
    }
}
