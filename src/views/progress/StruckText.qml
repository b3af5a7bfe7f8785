import QtQuick
import Tarnwell.Ui

// A text that can be struck through, as the entries of a cancelled report are.
StyledText {
    property bool struck

    font: Qt.font({
        family: look.font.family, pixelSize: look.font.pixelSize, weight: look.font.weight,
        hintingPreference: Font.PreferNoHinting, strikeout: struck
    })
}
