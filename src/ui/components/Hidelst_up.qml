import Tarnwell.Theme

Picture {
    objectName: "hidelst_up"
    baseName: "ic_hideLst_up"
}
