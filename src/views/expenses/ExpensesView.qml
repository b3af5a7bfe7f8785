import QtQuick
import QtQuick.Layouts
import Tarnwell.Common
import Tarnwell.Expenses
import Tarnwell.Navigation
import Tarnwell.Ui

ScreenPage {
    id: page

    required property Expenses screen

    view: screen

    FilterBar {
        caption: page.screen.filterTitle
        marked: page.screen.filterMarked
        onTouched: page.screen.touchFilter()

        PrimaryButton {
            objectName: "btnCommit"
            visible: page.screen.commitOffered
            iconName: "check"
            text: qsTr("Commit")
            onClicked: page.screen.commit()
        }
    }

    PrimaryButton {
        objectName: "btnPendingReceipts"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.space8
        Layout.preferredWidth: Math.min(Theme.formWidth, Theme.contentWidth(page.width))
        visible: page.screen.uploadOffered
        secondary: true
        iconName: "upload"
        text: qsTr("Upload Pending Images")
        onClicked: page.screen.uploadPending()
    }

    ViewHost {
        objectName: "vnPunchListChild"
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: page.screen.vnPunchListChild
        slideDuration: Theme.slideDuration
    }
}
