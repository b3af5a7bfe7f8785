import Tarnwell.Theme

Picture {
    objectName: "storeapple"
    baseName: "app_store"
}
