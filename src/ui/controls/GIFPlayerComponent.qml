import QtQuick
import Tarnwell.Theme

// Plays the animated GIF at `url` for as long as it can be seen.
Item {
    id: player

    property string url

    implicitWidth: animation.implicitWidth
    implicitHeight: animation.implicitHeight
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Busy")

    AnimatedImage {
        id: animation
        anchors.centerIn: parent
        source: player.url
        paused: !player.visible || !Theme.animated
    }
}
