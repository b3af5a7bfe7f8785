import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tarnwell.Common
import Tarnwell.Ui

ColumnLayout {
    id: frame

    required property AttachedPicture picture
    property string caption
    property real pictureHeight: Theme.pictureHeight
    readonly property bool filled: String(picture.source) !== ""
    // Where the note names the hub's upload button, as with the report photos, the frame has none of its own.
    property bool offersUpload: true

    signal tapped(url source)
    signal uploadClicked

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    Layout.preferredWidth: Theme.menuWidth
    spacing: Theme.space8

    StyledText {
        Layout.fillWidth: true
        visible: text !== ""
        text: frame.caption
        look: Theme.caption
    }

    T.Button {
        id: area

        objectName: "picture"
        Layout.fillWidth: true
        Layout.preferredHeight: frame.filled || frame.picture.loading ? frame.pictureHeight : Theme.tileSize
        enabled: frame.filled
        Accessible.name: frame.caption || qsTr("Picture")
        onClicked: frame.tapped(frame.picture.source)

        background: Rectangle { radius: Theme.smallRadius; color: Theme.page }

        Image {
            id: image

            // Steps keep a window that is being resized from decoding the picture at every pixel.
            readonly property real pixels: Theme.pixelsPerUnit * Screen.devicePixelRatio
            readonly property int steps: Math.max(1, Math.ceil(area.width / Theme.tileSize))

            anchors.fill: parent
            source: frame.picture.source
            sourceSize.width: steps * Theme.tileSize * pixels
            sourceSize.height: frame.pictureHeight * pixels
            fillMode: Image.PreserveAspectFit
            cache: false
        }

        GIFPlayerComponent {
            anchors.centerIn: parent
            visible: frame.picture.loading || image.status === Image.Loading
            url: visible ? Theme.busyAnimation : ""
        }

        Column {
            anchors.centerIn: parent
            width: area.width - 2 * Theme.space16
            visible: !frame.filled && !frame.picture.loading
            spacing: Theme.space8

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "picture"; size: Theme.largeIconSize }
            StyledText {
                width: parent.width
                visible: text !== ""
                text: frame.picture.message
                look: Theme.error
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    StyledText {
        Layout.fillWidth: true
        visible: text !== ""
        text: frame.picture.note
        look: Theme.error
    }

    PrimaryButton {
        objectName: "btnUploadPending"
        Layout.fillWidth: true
        visible: frame.offersUpload && frame.picture.uploadOffered
        secondary: true
        iconName: "upload"
        text: qsTr("Upload Pending Image")
        onClicked: frame.uploadClicked()
    }
}
