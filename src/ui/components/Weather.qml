import Tarnwell.Theme

Picture {
    objectName: "weather"
    baseName: "ic_weather"
}
