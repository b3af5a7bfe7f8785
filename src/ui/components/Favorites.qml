import Tarnwell.Theme

Picture {
    objectName: "favorites"
    baseName: "ic_lst_favorites"
}
