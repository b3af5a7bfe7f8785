import QtQuick

// A packaged picture, measured in layout units whatever the density of its file.
Item {
    id: picture

    property string baseName
    property url source: baseName ? Theme.picture(baseName) : ""
    property real pixelsPerUnit: Theme.pixelsPerUnit

    implicitWidth: Math.round(image.implicitWidth / pixelsPerUnit)
    implicitHeight: Math.round(image.implicitHeight / pixelsPerUnit)

    Image {
        id: image
        anchors.fill: parent
        source: picture.source
        fillMode: Image.PreserveAspectFit
    }
}
