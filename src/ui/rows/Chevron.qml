import QtQuick
import Tarnwell.Theme

// Says that a row leads somewhere.
Icon {
    name: "chevron"
    size: Theme.smallIconSize
}
