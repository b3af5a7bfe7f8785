import Tarnwell.Theme

Picture {
    objectName: "lbook"
    baseName: "lbook"
}
