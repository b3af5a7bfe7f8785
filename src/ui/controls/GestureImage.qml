import QtQuick

// A picture that is dragged with one finger, and zoomed about its centre with two or with the wheel.
Image {
    id: image

    // After each zoom step that leaves the picture larger than the window in both directions.
    signal imageSet(url source)

    function bringToFront() {
        for (let i = 0; i < parent.children.length; ++i) {
            const sibling = parent.children[i]
            if (sibling !== image && sibling.z >= z)
                z = sibling.z + 1
        }
    }

    function zoomBy(factor: real) {
        bringToFront()
        scale *= factor
        const onScreen = mapToItem(null, 0, 0, paintedWidth, paintedHeight)
        if (onScreen.width > Window.width && onScreen.height > Window.height)
            imageSet(source)
    }

    fillMode: Image.PreserveAspectFit
    autoTransform: true
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Picture")

    PinchArea {
        anchors.fill: parent
        onPinchUpdated: pinch => image.zoomBy(pinch.scale / pinch.previousScale)

        MouseArea {
            anchors.fill: parent
            drag { target: image; smoothed: false }
            onPressed: image.bringToFront()
            // One notch of a wheel is 120.
            onWheel: wheel => image.zoomBy(Math.pow(1.2, wheel.angleDelta.y / 120))
        }
    }
}
