import QtQuick

// The application's text. Never rich text, which would let a text from outside fetch pictures and restyle the screen.
Text {
    property TextStyle look: Theme.body

    color: look.color
    font: look.font
    textFormat: Text.PlainText
    wrapMode: maximumLineCount === 1 ? Text.NoWrap : Text.Wrap
    elide: Text.ElideRight

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
