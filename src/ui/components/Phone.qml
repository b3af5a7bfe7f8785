import Tarnwell.Theme

Picture {
    objectName: "phone"
    baseName: "phone"
}
