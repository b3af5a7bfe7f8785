import QtQuick

// Its child exists, in this item's parent, only while the condition holds. A Loader would do the same, but in Qt 6.4
// it cannot create a component that is bound to its file's ids.
Repeater {
    property bool condition

    model: condition ? 1 : 0
}
