import Tarnwell.Theme

// A push button whose two pictures serve every density.
PushButton {
    normalSource: Theme.asset(baseName)
    pressedSource: Theme.asset(baseName + "push")
    pixelsPerUnit: 2
}
