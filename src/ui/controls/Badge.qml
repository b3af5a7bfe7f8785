import QtQuick
import Tarnwell.Theme

// A status or a count.
Rectangle {
    id: badge

    property alias text: label.text
    // "muted", "primary", "accent", "success" or "danger"
    property string tone: "muted"
    readonly property color ink: ({
        primary: Theme.primary, accent: Theme.accent, success: Theme.success, danger: Theme.danger
    })[tone] ?? Theme.textMuted

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: Theme.iconSize + Theme.space4
    radius: height / 2
    color: Qt.tint(Theme.surface, Qt.rgba(ink.r, ink.g, ink.b, 0.12))

    StyledText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: badge.width
        leftPadding: Theme.space12
        rightPadding: Theme.space12
        look: Theme.captionStrong
        color: badge.ink
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
    }
}
