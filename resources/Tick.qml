import QtQuick 2.4

// A box's tick: a short and a long stroke, laid over the styled controls'
// tick picture.
Item {
    width: 10
    height: 11

    Rectangle {
        x: 1.35
        y: 4.26
        width: 5.63
        height: 1.49
        rotation: 52.16
        transformOrigin: Item.Left
        antialiasing: true
        color: "black"
    }
    Rectangle {
        x: 3.04
        y: 8.28
        width: 10.66
        height: 1.78
        rotation: -60.19
        transformOrigin: Item.Left
        antialiasing: true
        color: "black"
    }
}
