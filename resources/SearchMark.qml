import QtQuick 2.4

// The frame around the record the search found: its comment and head rows.
Rectangle {
    // Below the columns' top, which moves as the instructions rewrap.
    property real recordTop: 0

    visible: false
    height: 95
    color: "transparent"
    border.color: "#2aab2a"
    border.width: 3
    radius: 5
}
