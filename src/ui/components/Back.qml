import Tarnwell.Theme

Picture {
    objectName: "back"
    baseName: "menuback"
}
