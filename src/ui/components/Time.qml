import Tarnwell.Theme

Picture {
    objectName: "time"
    baseName: "time_disabled"
}
