import QtQuick 2.4
import "rows.js" as Rows

// The whole of a cut-off line, under its row while the mouse is on it, or
// above the row where the view ends below it. Its parent is the page.
Rectangle {
    id: tip
    property Item row: null
    property var textOf: null
    property real rowTop: 0
    property real rowBottom: 0
    // The part of the page in sight.
    property real shownTop: 0
    property real shownBottom: 0
    readonly property int characters: 4000
    readonly property string whole: row !== null && textOf ? textOf() : ""
    readonly property alias text: tipText.text
    readonly property bool fitsBelow: Rows.tipBelow(rowTop, rowBottom, height, shownTop, shownBottom)

    // textOf() gives what the tip says; the tip follows it while the
    // pointer rests on the row, as a press or an edit changes it.
    function show(shownRow, shownTextOf) {
        rowTop = shownRow.mapToItem(parent, 0, 0).y
        rowBottom = rowTop + shownRow.height
        textOf = shownTextOf
        row = shownRow
    }

    function hide(hiddenRow) {
        if (row === hiddenRow)
            row = null
    }

    visible: row !== null && text !== ""
    y: fitsBelow ? rowBottom : rowTop - height
    height: tipText.height + 10
    color: "white"
    border.color: "#239fd2"
    border.width: 2
    radius: 5

    Text {
        id: tipText
        x: 5
        y: 5
        width: parent.width - 10
        wrapMode: Text.Wrap
        font.pixelSize: 18
        text: Rows.tipText(tip.whole, tip.characters)
    }
}
