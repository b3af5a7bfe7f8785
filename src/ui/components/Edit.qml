import Tarnwell.Theme

Picture {
    objectName: "edit"
    baseName: "ic_Edit_Record"
}
