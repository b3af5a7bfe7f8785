import Tarnwell.Theme

Picture {
    objectName: "dropdownico"
    baseName: "ic_dropdown"
}
