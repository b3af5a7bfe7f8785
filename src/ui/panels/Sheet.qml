import QtQuick
import Tarnwell.Theme

// The white face of a panel or menu. A tap on it does not reach the backdrop.
Rectangle {
    radius: Theme.radius
    color: Theme.surface

    Backdrop { color: "transparent" }
}
