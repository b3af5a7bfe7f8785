import QtQuick.Layouts

// The inside of a Card. A row that finds itself in one draws no frame of its own.
ColumnLayout {}
