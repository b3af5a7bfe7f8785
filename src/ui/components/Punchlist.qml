import Tarnwell.Theme

Picture {
    objectName: "punchlist"
    baseName: "ic_PunchList"
}
