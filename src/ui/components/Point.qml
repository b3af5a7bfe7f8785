import Tarnwell.Theme

Picture {
    objectName: "point"
    baseName: "map_point"
}
