import Tarnwell.Theme

Picture {
    objectName: "tarnwelllogo"
    baseName: "tarnwelllogo"
}
