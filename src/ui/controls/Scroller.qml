import QtQuick
import QtQuick.Templates as T

// An area that scrolls up and down when its content is too tall for it.
Flickable {
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    pixelAligned: true

    T.ScrollIndicator.vertical: ScrollMark {}
}
