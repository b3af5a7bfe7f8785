import Tarnwell.Theme

Picture {
    objectName: "mail"
    baseName: "mail"
}
