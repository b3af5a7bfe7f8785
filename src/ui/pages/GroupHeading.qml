import QtQuick
import Tarnwell.Theme

// Names a group of a ListPage's rows.
SectionHeading {
    width: ListView.view?.width ?? implicitWidth
    topPadding: Theme.space12
    bottomPadding: Theme.space8
    maximumLineCount: 2
}
