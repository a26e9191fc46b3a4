import QtQuick 2.4
import "rows.js" as Rows

// Both parameter views show this page, built on the first opening of the
// parameters page, each with its own records: a list model, one row per
// record, through which the page also reports its edits. Only the rows in
// sight are made, and a few beyond for Tab.
//
// Fields and boxes are plain items drawn as the version-1 text field and
// check box looked with this page's styles: those controls build style and
// panel loaders and an edit-menu loader for every row, which made opening
// the page slow.
Rectangle {
    id: page
    visible: true

    // The view's records; null until the view is built.
    property var records: null
    // The record framed by the search, -1 for none.
    property int markedRecord: -1
    // The records start below the instruction text, however many lines it
    // wraps to.
    readonly property real columnsTop: info.height + 12
    readonly property real recordPitch: 120
    // Rows end short of the right edge, so nothing runs out of the view.
    readonly property real rowWidth: width - 70
    // The part of the page in sight: the view shows it from -y down, as
    // high as the page itself.
    readonly property real shownTop: -y
    readonly property real shownBottom: height - y
    readonly property color changedColour: Rows.changedColour
    // The list with the rows, as a test reaches it.
    readonly property alias recordList: recordList

    onColumnsTopChanged: if (records) records.rowsMoved()

    // After a press beside the rows Tab goes on from the first field or box
    // in sight with its record's comment, Shift+Tab from the last, instead
    // of from the page's ends.
    function focusInSight(forward) {
        var first = Math.max(0, Math.floor((shownTop - columnsTop) / recordPitch) - 1)
        var last = Math.min(recordList.count - 1, Math.ceil((shownBottom - columnsTop) / recordPitch))
        var fields = [], boxes = []
        for (var k = first; k <= last; ++k) {
            var row = recordList.itemAtIndex(k)
            if (row && row.field.visible)
                fields.push(row.field)
            if (row && row.box.visible)
                boxes.push(row.box)
        }
        var item = Rows.firstInSight(fields.concat(boxes), forward, function(candidate) {
            var top = candidate.mapToItem(page, 0, 0).y
            return Rows.inSight(top, top + candidate.height, 58, shownTop, shownBottom)
        })
        if (item)
            item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return item !== null
    }

    // Gives the keys to a stop of records.tabStop(), making its row first
    // when it lies beyond the rows made.
    function focusStop(stop, reason) {
        var number = Math.floor(stop / 2)
        var row = recordList.itemAtIndex(number)
        if (!row) {
            records.sightWanted(number)
            recordList.forceLayout()
            row = recordList.itemAtIndex(number)
        }
        if (!row)
            return false
        ;(stop % 2 ? row.box : row.field).forceActiveFocus(reason)
        return true
    }

    // Tab goes through the fields, then through the boxes that show.
    function tabFrom(number, box, forward) {
        var stop = records.tabStop(number, box, forward)
        return stop >= 0 && focusStop(stop, forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // The row with the keys is the last stop that way, or there is none.
    function tabLeaves(row, forward) {
        if (!records)
            return true
        var record = row ? row.parent : null
        if (!record || record.box === undefined)
            return records.tabStop(-1, false, forward) < 0
        return records.tabStop(record.number, row === record.box, forward) < 0
    }

    Keys.onTabPressed: function(event) { event.accepted = focusInSight(true) }
    Keys.onBacktabPressed: function(event) { event.accepted = focusInSight(false) }

    SystemPalette {
        id: palette
    }

    Instructions {
        id: info
        width: page.width - 10
    }

    // A press beside the fields and boxes takes the keys from the one that
    // had them, so what is typed next goes nowhere instead of into a field
    // that may have scrolled out of sight.
    MouseArea {
        width: page.width
        height: page.columnsTop + recordList.count * page.recordPitch
        onPressed: page.forceActiveFocus()
    }

    // The list is as high as the part of the page in sight, so that scrolling
    // moves only its contents, which it lays out at once; near the top it
    // reaches below the view by the instructions' height.
    ListView {
        id: recordList
        readonly property real wantedContentY: y - page.columnsTop
        y: Math.max(page.columnsTop, page.shownTop)
        width: page.width
        height: Math.max(0, page.shownBottom - page.shownTop)
        interactive: false
        // The records just out of sight, so that Tab finds the next field.
        cacheBuffer: 2 * page.recordPitch
        highlightFollowsCurrentItem: false
        // No row is kept before one has the keys.
        currentIndex: -1
        model: page.records
        onWantedContentYChanged: contentY = wantedContentY
        onContentYChanged: if (contentY !== wantedContentY) contentY = wantedContentY
        onCountChanged: contentY = wantedContentY
        delegate: RecordRow {
            number: index
            width: recordList.width
            comment: model.comment
            head: model.head
            value: model.value
            fieldText: model.fieldText
            valueChanged: model.valueChanged
            templateValue: model.templateValue
            problem: model.problem
            switchable: model.switchable
            switchedOn: model.switchedOn
            switchChanged: model.switchChanged
            templateHead: model.templateHead
            lineWidth: page.rowWidth
            lineHeight: defaultLine.implicitHeight
            selectionColor: palette.highlight
            selectedTextColor: palette.highlightedText
            tipItem: tip
            // The list keeps its current row when it goes out of sight, so
            // the row typed into keeps what was typed.
            onFocused: recordList.currentIndex = index
            tabbed: function(box, forward) { return page.tabFrom(index, box, forward) }
            onTyping: function(typed) { page.records.typing(index, typed) }
            onFinished: function(value) { page.records.dataFormQml(index, value) }
            onSwitched: function(on) { page.records.dataFormQ(index, on ? 1 : -1) }
        }
    }

    SearchMark {
        objectName: "searchMark"
        visible: page.markedRecord >= 0
        x: 54
        y: page.columnsTop + page.markedRecord * page.recordPitch - 5
        width: page.rowWidth + 12
    }

    Tip {
        id: tip
        objectName: "tip"
        x: 60
        width: page.rowWidth
        shownTop: page.shownTop
        shownBottom: page.shownBottom
    }

    // A line of the default font: the controls size their box's inner
    // square by it.
    Text {
        id: defaultLine
        visible: false
    }
}
