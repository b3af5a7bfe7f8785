import Tarnwell.Theme

Picture {
    objectName: "tarnwellico"
    baseName: "logoicon"
}
