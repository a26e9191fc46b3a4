import QtQuick 2.4
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.4

// A parameter row as the version-1 controls drew it, styled and marked as the
// parameter page styled and marked them: the look the page's rows are
// compared with. Field and box stand where the page puts a record's, and the
// search frame around them where the page draws it.
Rectangle {
    property alias placeholderText: field.placeholderText
    property alias searched: searchMark.visible
    readonly property color changedColour: "#b35c00"

    width: 600
    height: 110

    CheckBox {
        id: box
        objectName: "box"
        // The row's record is switched off in the template, so a ticked box
        // differs from it.
        property bool changed: checked

        x: 10
        y: 68
        style: CheckBoxStyle {
            background: Rectangle {
                implicitWidth: 25
                implicitHeight: 25
                border.width: 2
                border.color: box.changed ? changedColour : "#239fd2"
                radius: 4
            }
            // The style's own square, its edge in the page's colours.
            indicator: Loader {
                id: square
                sourceComponent: plainStyle.item.indicator
                Binding {
                    // The square's second part is its edged face.
                    target: square.item ? square.item.children[1] : null
                    property: "border.color"
                    value: box.activeFocus ? "#47b" : "#898989"
                }
            }
            // The styled focus mark in the page's colours.
            label: Item {
                implicitWidth: text.implicitWidth + 2
                implicitHeight: text.implicitHeight
                baselineOffset: text.baselineOffset
                Rectangle {
                    anchors.fill: text
                    anchors.margins: -1
                    anchors.leftMargin: -3
                    anchors.rightMargin: -3
                    visible: box.activeFocus
                    height: 6
                    radius: 3
                    color: "#224f9fef"
                    border.color: "#28466f"
                    opacity: 0.6
                }
                Text {
                    id: text
                    anchors.centerIn: parent
                    renderType: Text.NativeRendering
                }
            }
        }
        // The style's own square, drawn for the box as the box's own style is.
        Loader {
            id: plainStyle
            property Item __control: box
            sourceComponent: CheckBoxStyle {}
        }
    }

    TextField {
        id: field
        objectName: "field"
        property bool refused: false
        property bool changed: false
        property string problem: ""
        readonly property color borderColor: refused || problem !== "" ? "red" : changed ? changedColour : "#239fd2"

        x: 198
        y: 68
        textColor: "black"
        font.bold: true
        font.pixelSize: 20
        implicitWidth: 300
        implicitHeight: 25
        style: TextFieldStyle {
            padding.top: 0
            padding.bottom: 0
            background: Rectangle {
                color: "white"
                border.color: field.borderColor
                border.width: 2
                radius: 5
            }
        }
    }

    // From 5 pixels above the record's comment row to below its head row.
    Rectangle {
        id: searchMark
        visible: false
        x: 54
        y: field.y - 63
        width: parent.width - x - 4
        height: 95
        color: "transparent"
        border.color: "#2aab2a"
        border.width: 3
        radius: 5
    }
}
