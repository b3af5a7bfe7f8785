pragma Singleton
import QtQuick

// Every colour, size and text style. Sizes are in the units of a 160-dpi layout.
QtObject {
    id: theme

    // The density class whose pictures are shown: 160, 240 or 320.
    property int density: 160
    property bool animated: true

    // The packaged pictures are painted with these colours too: assets/render.py reads them from here.
    readonly property color page: "#EFF3F5"
    readonly property color surface: "#FFFFFF"
    readonly property color border: "#D6DEE3"
    readonly property color controlBorder: "#7F919B"
    readonly property color header: "#12323F"
    readonly property color headerHighlight: "#2A4F5E"
    readonly property color textOnHeader: "#FFFFFF"
    readonly property color textOnHeaderMuted: "#BFD2DA"
    readonly property color brand: "#F7923A"
    readonly property color primary: "#14566C"
    readonly property color primaryPressed: "#0B3543"
    readonly property color accent: "#AD4108"
    readonly property color text: "#15232A"
    readonly property color textMuted: "#4F616B"
    readonly property color success: "#196B3A"
    readonly property color danger: "#B3261E"
    readonly property color highlight: "#E4EFF3"
    readonly property color pressed: "#D0E2E9"
    readonly property color scrim: "#A60B1C24"
    readonly property color pictureStage: "#0A1216"
    readonly property real disabledOpacity: 0.45

    readonly property int space4: 4
    readonly property int space8: 8
    readonly property int space12: 12
    readonly property int space16: 16
    readonly property int space24: 24
    readonly property int space32: 32

    readonly property int touchTarget: 48
    readonly property int controlHeight: 52
    readonly property int rowHeight: 64
    readonly property int radius: 12
    readonly property int smallRadius: 8
    readonly property int hairline: 1
    readonly property int focusLine: 2
    readonly property int formWidth: 720
    readonly property int panelWidth: 520
    readonly property int menuWidth: 280
    readonly property int smallIconSize: 20
    readonly property int iconSize: 26
    readonly property int largeIconSize: 44
    readonly property int headerHeight: 70
    readonly property int workorderBoxHeight: 101
    readonly property int navigatorTopWithBox: 170
    readonly property int addBarHeight: 94
    readonly property int smallestWindow: 427
    // Below this height a window is a phone on its side.
    readonly property int lowWindowHeight: 560
    readonly property int pictureHeight: 260
    readonly property int tileSize: 140

    readonly property int slideDuration: animated ? 250 : 0
    // How far a finger moves sideways for a swipe.
    readonly property int swipeDistance: 96
    readonly property int fadeDuration: animated ? 120 : 0

    readonly property list<FontLoader> fonts: [
        FontLoader { source: "qrc:/assets/fonts/Inter-Regular.otf" },
        FontLoader { source: "qrc:/assets/fonts/Inter-SemiBold.otf" },
        FontLoader { source: "qrc:/assets/fonts/Inter-Bold.otf" }
    ]

    readonly property TextStyle body: TextStyle { color: theme.text }
    readonly property TextStyle bodyStrong: TextStyle { color: theme.text; weight: Font.DemiBold }
    readonly property TextStyle bodyMuted: TextStyle { color: theme.textMuted; size: 18 }
    readonly property TextStyle caption: TextStyle { color: theme.textMuted; size: 16 }
    readonly property TextStyle captionStrong: TextStyle { color: theme.textMuted; size: 16; weight: Font.DemiBold }
    readonly property TextStyle title: TextStyle { color: theme.text; size: 22; weight: Font.DemiBold }
    readonly property TextStyle heading: TextStyle { color: theme.text; size: 34; weight: Font.Bold }
    readonly property TextStyle headerTitle: TextStyle { color: theme.textOnHeader; size: 22; weight: Font.DemiBold }
    readonly property TextStyle headerCaption: TextStyle { color: theme.textOnHeaderMuted; size: 16 }
    readonly property TextStyle error: TextStyle { color: theme.danger; size: 18 }
    readonly property TextStyle link: TextStyle { color: theme.primary; weight: Font.DemiBold }
    // An expense's status in its list: a draft is still the user's, a committed one is on its way.
    readonly property TextStyle statusDraft: TextStyle { color: theme.success; size: 16; weight: Font.DemiBold }
    readonly property TextStyle statusCommitted: TextStyle { color: theme.primary; size: 16; weight: Font.DemiBold }

    // The look of a form line tells its state: chosen in this visit, set, without a value, locked.
    readonly property TextStyle orangeTextLargeMiddle: TextStyle { color: theme.accent; weight: Font.DemiBold }
    readonly property TextStyle bgWhitegreenTextLargeMiddle: TextStyle { color: theme.success; weight: Font.DemiBold }
    readonly property TextStyle bgWhitegreyTextLargeMiddle: TextStyle { color: theme.textMuted }
    readonly property TextStyle greyTextLargeMiddle: TextStyle { color: theme.textMuted }

    readonly property real pixelsPerUnit: density / 160
    readonly property string busyAnimation: "qrc:/assets/loading45x40.gif"

    // A packaged picture that comes in one file for each density.
    function picture(baseName: string): url {
        return asset(baseName + density)
    }

    // A packaged picture that serves every density.
    function asset(name: string): url {
        return `qrc:/assets/${name}.png`
    }

    // The width of a page's content: centred, with a margin on both sides.
    function contentWidth(pageWidth: real): real {
        return Math.max(0, Math.min(formWidth, pageWidth - 2 * space16))
    }
}
