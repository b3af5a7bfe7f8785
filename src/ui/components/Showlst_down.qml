import Tarnwell.Theme

Picture {
    objectName: "showlst_down"
    baseName: "ic_showlst_down"
}
