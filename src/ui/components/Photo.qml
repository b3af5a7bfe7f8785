import Tarnwell.Theme

Picture {
    objectName: "photo"
    baseName: "ic_photo"
}
