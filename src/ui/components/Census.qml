import Tarnwell.Theme

Picture {
    objectName: "census"
    baseName: "ic_Census"
}
