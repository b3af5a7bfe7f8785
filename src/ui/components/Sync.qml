import Tarnwell.Theme

Picture {
    objectName: "sync"
    baseName: "sync"
}
