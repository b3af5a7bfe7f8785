import QtQuick
import QtQuick.Layouts
import Tarnwell.Theme

// Names the card or rows below it.
StyledText {
    Layout.fillWidth: true
    leftPadding: Theme.space4
    topPadding: Theme.space8
    look: Theme.bodyStrong
    color: Theme.primary
    Accessible.role: Accessible.Heading
}
