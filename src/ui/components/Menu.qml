import Tarnwell.Theme

Picture {
    objectName: "menu"
    baseName: "menubar"
}
