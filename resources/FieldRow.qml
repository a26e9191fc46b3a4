import QtQuick 2.4
import "rows.js" as Rows

// A record's value, drawn as the styled version-1 text field looked. The
// placeholder shows the stored value; an untouched field sends an empty
// text, which keeps it.
FocusScope {
    id: field
    property int record
    // What the export writes for this record.
    property string stored
    // The text holds a line break and was not taken.
    property bool refused: false
    // Differs from the template's value, which the tip shows.
    property bool changed: false
    property string templateTip
    // Why the stored value is not valid, in the window's language.
    property string problem
    // The record's comment and head, as a screen reader names the field.
    property string spokenName
    readonly property color borderColor: Rows.fieldBorder(refused, problem, changed)
    readonly property string tipText: Rows.fieldTip(problem, templateTip)
    property alias text: input.text
    // What the field starts with instead of its placeholder; a value stored
    // from elsewhere takes the place of what was typed.
    property string startText
    onStartTextChanged: input.text = startText
    onStoredChanged: if (input.text !== stored) input.text = startText
    Component.onCompleted: input.text = startText
    property alias placeholderText: placeholder.text
    property alias selectionColor: input.selectionColor
    property alias selectedTextColor: input.selectedTextColor

    // Keys typed, not texts the lists set.
    signal typing(string typed)
    // Editing finished with a text that is a value (maybe empty).
    signal taken(string value)
    // While the pointer is on a field the tip has something to say about.
    signal pointerEntered(Item line)
    signal pointerExited(Item line)

    implicitWidth: 300
    implicitHeight: 25
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: field.borderColor
        border.width: 2
        radius: 5
    }

    Text {
        id: placeholder
        anchors.fill: input
        text: Rows.fitting(field.stored, width)
        font: input.font
        verticalAlignment: Text.AlignVCenter
        visible: input.displayText === ""
        color: Qt.rgba(0, 0, 0, 0.5)
        clip: contentWidth > width
        elide: Text.ElideRight
        renderType: Text.NativeRendering
    }

    TextInput {
        id: input
        focus: true
        anchors.fill: parent
        anchors.leftMargin: Math.round(contentHeight / 3)
        anchors.rightMargin: contentHeight / 3
        verticalAlignment: TextInput.AlignVCenter
        color: "black"
        font.bold: true
        font.pixelSize: 20
        selectByMouse: true
        clip: contentWidth > width
        renderType: Text.NativeRendering

        onTextChanged: if (activeFocus) field.typing(text)
        onEditingFinished: {
            console.log(field.record)
            var value = Rows.valueOf(text)
            field.refused = value === null
            if (field.refused)
                return
            text = value
            field.taken(value)
        }
    }

    // What a screen reader is told of the field: the value it shows, typed
    // or stored, as the text of an editable text.
    Item {
        readonly property string text: input.text !== "" ? input.text : field.stored
        anchors.fill: parent
        Accessible.role: Accessible.EditableText
        Accessible.name: field.spokenName
        Accessible.description: field.problem
        Accessible.editable: true
        Accessible.focusable: true
        Accessible.focused: input.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
        hoverEnabled: field.problem !== "" || field.changed
        onEntered: field.pointerEntered(field)
        onExited: field.pointerExited(field)
    }

    // The focus ring, clear of the field's own edge; last, so that the
    // row's other items keep their places.
    Rectangle {
        visible: Rows.showsRing(field.activeFocus, false)
        anchors.fill: parent
        anchors.margins: -Rows.focusRingGap
        color: "transparent"
        border.color: Rows.focusRingColour
        border.width: Rows.focusRingWidth
        radius: 2
    }
}
