import Tarnwell.Theme

Picture {
    objectName: "observation"
    baseName: "ic_observation"
}
