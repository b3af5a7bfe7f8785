import Tarnwell.Theme

Picture {
    objectName: "nofavorites"
    baseName: "ic_lst_unfavorites"
}
