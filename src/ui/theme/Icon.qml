import QtQuick

// One of the "icon_" pictures of assets/pictures.txt.
Item {
    id: icon

    property string name
    // "muted", "primary", "accent", "light", "success" or "danger"
    property string tone: "muted"
    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: icon.name ? Theme.asset(`icon_${icon.name}_${icon.tone}`) : ""
        sourceSize.width: icon.size * Theme.pixelsPerUnit * Screen.devicePixelRatio
        fillMode: Image.PreserveAspectFit
    }
}
