import QtQuick 2.4
import "rows.js" as Rows

// A comment block or a head in the names column. A row wider than the view
// shrinks, and what still does not fit is cut off with "…" and shown whole
// in the tip. Only the characters that can show are laid out, so a line of
// megabytes costs no more than a short one.
Rectangle {
    id: row
    property string entry
    property alias lineWidth: name.width
    readonly property int smallestPixelSize: 12

    // While the pointer is on a cut-off line; the tip goes by the line.
    signal pointerEntered(Item line)
    signal pointerExited(Item line)

    width: 100
    height: 25

    Text {
        id: name
        text: Rows.oneRow(row.entry, width)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: row.smallestPixelSize
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 18
        // Drawn from a cache of the rows' own sizes, which comes out the same
        // however the rows fill it when the view draws again.
        renderType: Text.NativeRendering

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: name.truncated
            onEntered: row.pointerEntered(name)
            onExited: row.pointerExited(name)
        }
    }
}
