import Tarnwell.Theme

Picture {
    objectName: "storegoogle"
    baseName: "google_play"
}
