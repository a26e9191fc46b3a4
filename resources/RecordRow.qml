import QtQuick 2.4
import "rows.js" as Rows

// A record: its comment block and head in the names column, and level with
// the head its value's field and its switch. A record is 120 pixels high, a
// names row 25 + 35 = 60. A scope of its own, so that the list making it its
// current row leaves the keys with the field or box that has them.
FocusScope {
    id: record
    property int number
    property string comment
    property var head
    property var value
    property string fieldText
    property bool valueChanged
    property string templateValue
    property string problem
    property bool switchable
    property bool switchedOn
    property bool switchChanged
    property string templateHead
    property real lineWidth
    property real lineHeight
    property color selectionColor
    property color selectedTextColor
    property Item tipItem
    readonly property string spokenName: Rows.spokenName(comment, head)
    // The row's parts, as a test reaches them.
    readonly property alias commentRow: commentRow
    readonly property alias headRow: headRow
    readonly property alias field: field
    readonly property alias box: box

    signal finished(string value)
    signal typing(string typed)
    signal switched(bool on)
    // The field or box took the keys.
    signal focused()
    // Tab on the field or box: where the page sends the keys.
    property var tabbed: function(box, forward) { return false }

    height: 120

    NameRow {
        id: commentRow
        x: 60
        entry: record.comment
        lineWidth: record.lineWidth
        onPointerEntered: function(line) { record.tipItem.show(line, function() { return record.comment }) }
        onPointerExited: function(line) { record.tipItem.hide(line) }
    }

    NameRow {
        id: headRow
        x: 60
        y: 60
        visible: record.head !== undefined
        entry: record.head === undefined ? "" : record.head
        lineWidth: record.lineWidth
        onPointerEntered: function(line) { record.tipItem.show(line, function() { return headRow.entry }) }
        onPointerExited: function(line) { record.tipItem.hide(line) }
    }

    // As high as a names row, so that field rows keep the 120-pixel pitch.
    FieldRow {
        id: field
        x: 198
        y: 58
        visible: record.value !== undefined
        record: record.number
        stored: record.value === undefined ? "" : record.value
        changed: record.valueChanged
        templateTip: record.templateValue
        problem: record.problem
        spokenName: record.spokenName
        // Values taken from an opened file show as typed ones.
        startText: record.fieldText
        selectionColor: record.selectionColor
        selectedTextColor: record.selectedTextColor
        onActiveFocusChanged: if (activeFocus) record.focused()
        Keys.onTabPressed: function(event) { event.accepted = record.tabbed(false, true) }
        Keys.onBacktabPressed: function(event) { event.accepted = record.tabbed(false, false) }
        onTyping: function(typed) { record.typing(typed) }
        onTaken: function(value) { record.finished(value) }
        onPointerEntered: function(line) { record.tipItem.show(line, function() { return field.tipText }) }
        onPointerExited: function(line) { record.tipItem.hide(line) }
    }

    // Invisible boxes keep their place.
    BoxRow {
        id: box
        x: 10
        y: 58
        visible: record.switchable
        checked: record.switchedOn
        changed: visible && record.switchChanged
        templateTip: record.templateHead
        spokenName: record.spokenName
        lineHeight: record.lineHeight
        onActiveFocusChanged: if (activeFocus) record.focused()
        Keys.onTabPressed: function(event) { event.accepted = record.tabbed(true, true) }
        Keys.onBacktabPressed: function(event) { event.accepted = record.tabbed(true, false) }
        onSwitched: function(on) { record.switched(on) }
        onPointerEntered: function(line) { record.tipItem.show(line, function() { return box.templateTip }) }
        onPointerExited: function(line) { record.tipItem.hide(line) }
    }
}
