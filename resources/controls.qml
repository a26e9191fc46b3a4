import QtQuick 2.4
import "rows.js" as Rows

// Both parameter views show this page, built on the first opening of the
// parameters page. The page sets the context properties nameModel (comment
// blocks and heads, interleaved), key (values) and TF (flags) each time it
// opens, and templateValues, templateHeads, fieldTexts and problems beside
// them; until a board's lists are shown they are empty, and so are the
// columns. Only this file reads them: the rows are handed what they show.
//
// Fields and boxes are plain items drawn as the version-1 text field and
// check box looked with this page's styles: those controls build style and
// panel loaders and an edit-menu loader for every row, which made opening
// the page slow.
Rectangle {
    id: page
    visible: true

    // The columns start below the instruction text, however many lines it
    // wraps to; fields and boxes stay level with the heads.
    readonly property real columnsTop: info.height + 12
    // Rows end short of the right edge, so nothing runs out of the view.
    readonly property real rowWidth: width - nameColumn.x - 10
    // The part of the page in sight: the view shows it from -y down, as
    // high as the page itself.
    readonly property real shownTop: -y
    readonly property real shownBottom: height - y
    // A list makes rows only within its own height. The lists reach a
    // stretch beyond the furthest the page has been shown down to, so the
    // next field is there for Tab, and are never cut back, so that no row
    // loses what was typed into it; a long template costs its opening no
    // more than a short one.
    readonly property real buildAhead: 20000
    property real builtBottom: buildAhead
    onShownBottomChanged: builtBottom = Math.max(builtBottom, shownBottom + buildAhead)
    readonly property color changedColour: Rows.changedColour
    // A field is given no longer text to lay out; a longer value taken from
    // a file shows as its placeholder, which is cut to what fits.
    readonly property int fieldCharacters: 4000

    // Makes the rows down to y on the page at once, e.g. those of a found
    // record out of sight.
    function buildRowsTo(y) {
        builtBottom = Math.max(builtBottom, y + buildAhead)
        nameList.forceLayout()
        valueList.forceLayout()
        switchList.forceLayout()
    }
    // Lists shown again start again from the part in sight.
    function restartRows() {
        builtBottom = shownBottom + buildAhead
    }

    // After a press beside the rows Tab goes on from the first field or box
    // in sight with its record's comment, Shift+Tab from the last, instead
    // of from the page's ends.
    function focusInSight(forward) {
        var commentAbove = valueColumn.y - nameColumn.y
        var item = Rows.firstInSight(page, forward, function(candidate) {
            var top = candidate.mapToItem(page, 0, 0).y
            return Rows.inSight(top, top + candidate.height, commentAbove, shownTop, shownBottom)
        })
        if (item)
            item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return item !== null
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
        height: nameColumn.y + nameColumn.height
        onPressed: page.forceActiveFocus()
    }

    // A names row is 25 + 35 = 60 pixels, so a record (block and head) takes
    // 120, as do the field and check-box rows; those columns start level with
    // the first head row.
    Column {
        id: nameColumn
        objectName: "myQmlA"
        x: 60
        y: page.columnsTop
        width: 50

        ListView {
            id: nameList
            width: 1
            height: Rows.listHeight(count, 60, page.builtBottom - page.columnsTop)
            spacing: 35
            model: typeof nameModel === "undefined" ? [] : nameModel
            delegate: NameRow {
                entry: modelData
                lineWidth: page.rowWidth
                onPointerEntered: function(line) { tip.show(line, function() { return modelData }) }
                onPointerExited: function(line) { tip.hide(line) }
            }
        }
    }

    Column {
        id: valueColumn
        objectName: "myQmlB"
        x: 198
        y: page.columnsTop + 58
        width: 1

        signal dataFormQml(int i, string data)
        signal typing(int i, string data)

        ListView {
            id: valueList
            width: 1
            height: Rows.listHeight(count, 120, page.builtBottom - page.columnsTop)
            spacing: 95
            model: typeof key === "undefined" ? [] : key.getmylist()
            // As high as a names row, so that field rows keep the 120-pixel
            // pitch of the records instead of drifting down with every row.
            delegate: FieldRow {
                id: field
                record: modelData.index
                stored: modelData.data
                changed: typeof templateValues !== "undefined"
                         && Rows.valueDiffers(stored, templateValues, record)
                templateTip: changed ? templateValues[record] : ""
                problem: typeof problems === "undefined" ? "" : (problems[record] || "")
                spokenName: Rows.spokenName(nameModel[2 * record], nameModel[2 * record + 1])
                // Values taken from an opened file show as typed ones.
                text: typeof fieldTexts === "undefined"
                      ? "" : Rows.shownAsTyped(fieldTexts, record, page.fieldCharacters)
                selectionColor: palette.highlight
                selectedTextColor: palette.highlightedText
                onTyping: function(typed) { valueColumn.typing(record, typed) }
                onTaken: function(value) { valueColumn.dataFormQml(record, value) }
                onPointerEntered: function(line) { tip.show(line, function() { return field.tipText }) }
                onPointerExited: function(line) { tip.hide(line) }
            }
        }
    }

    Column {
        id: switchColumn
        objectName: "myQmlC"
        x: 10
        y: page.columnsTop + 58
        width: 30

        signal dataFormQ(int i, int j)

        ListView {
            id: switchList
            width: 1
            height: Rows.listHeight(count, 120, page.builtBottom - page.columnsTop)
            spacing: 95
            model: typeof TF === "undefined" ? [] : TF.getmylist()
            // A fresh list each time the page shows its lists.
            onModelChanged: page.restartRows()
            delegate: BoxRow {
                id: box
                visible: modelData.data === "true"
                checked: Rows.startsChecked(modelData.data, nameModel[2 * modelData.index + 1])
                changed: visible && typeof templateHeads !== "undefined"
                         && Rows.switchDiffers(checked, templateHeads, modelData.index)
                templateTip: changed ? templateHeads[modelData.index] : ""
                spokenName: Rows.spokenName(nameModel[2 * modelData.index],
                                            nameModel[2 * modelData.index + 1])
                lineHeight: defaultLine.implicitHeight
                onSwitched: switchColumn.dataFormQ(modelData.index, checked ? 1 : -1)
                onPointerEntered: function(line) { tip.show(line, function() { return box.templateTip }) }
                onPointerExited: function(line) { tip.hide(line) }
            }
        }
    }

    SearchMark {
        objectName: "searchMark"
        x: nameColumn.x - 6
        y: page.columnsTop + recordTop - 5
        width: page.rowWidth + 12
    }

    Tip {
        id: tip
        objectName: "tip"
        x: nameColumn.x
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
