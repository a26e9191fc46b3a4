import QtQuick 2.4

// Both parameter views show this page, built on the first opening of the
// parameters page. The page sets the context properties nameModel (comment
// blocks and heads, interleaved), key (values) and TF (flags) each time it
// opens; until a board's lists are shown they are empty, and so are the
// columns.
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
    readonly property int smallestPixelSize: 12
    // More than a screenful of text, less than would make the tip slow.
    readonly property int tipCharacters: 4000
    // The part of the page in sight: the view shows it from -y down, as
    // high as the page itself.
    readonly property real shownTop: -y
    readonly property real shownBottom: height - y
    // A list makes rows only within its own height. The lists reach a
    // stretch beyond the furthest the page has been shown down to, so the
    // next field is there for Tab, and are never cut back, so that no row
    // loses what was typed into it; a long template costs its opening no
    // more than a short one. 20000 pixels at least.
    readonly property real buildAhead: 20000
    property real builtBottom: buildAhead
    onShownBottomChanged: builtBottom = Math.max(builtBottom, shownBottom + buildAhead)
    function listHeight(rows, rowPitch) {
        return Math.max(20000, Math.min(rows * rowPitch, builtBottom - columnsTop))
    }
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
    // Marks a value or box that differs from the template; darker than the
    // red of a refused text, so the two never read alike.
    readonly property color changedColour: "#b35c00"

    // A field is given no longer text to lay out; a longer value taken from
    // a file shows as its placeholder, which is cut to what fits.
    readonly property int fieldCharacters: 4000

    // No glyph at the smallest size is narrower than 2 pixels, so no more
    // than width / 2 characters of a line can ever show: the rest is not
    // laid out.
    function fitting(line, width) {
        var most = Math.ceil(width / 2) + 1
        return line.length > most ? line.substring(0, most) : line
    }

    // A comment block shows as one row: its lines side by side, without the
    // line end that closes it.
    function oneRow(entry, width) {
        return fitting(entry, width).replace(/[\r\n]+$/, "").replace(/\r\n|\r|\n/g, "  ")
    }

    // textOf() gives what the tip says; the tip follows it while the
    // pointer rests on the row, as a press or an edit changes it.
    function showTip(row, textOf) {
        tip.rowTop = row.mapToItem(page, 0, 0).y
        tip.rowBottom = tip.rowTop + row.height
        tip.textOf = textOf
        tip.row = row
    }

    function hideTip(row) {
        if (tip.row === row)
            tip.row = null
    }

    // After a press beside the rows Tab goes on from the first field or box
    // in sight with its record's comment, Shift+Tab from the last, instead
    // of from the page's ends.
    function focusInSight(forward) {
        var commentAbove = valueColumn.y - nameColumn.y
        var first = page.nextItemInFocusChain(forward)
        for (var item = first; item; ) {
            var top = item.mapToItem(page, 0, 0).y
            if (top - commentAbove >= page.shownTop && top + item.height <= page.shownBottom) {
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return true
            }
            item = item.nextItemInFocusChain(forward)
            if (item === first)
                break
        }
        return false
    }

    Keys.onTabPressed: event.accepted = focusInSight(true)
    Keys.onBacktabPressed: event.accepted = focusInSight(false)

    SystemPalette {
        id: palette
    }

    Text {
        id: info
        width: page.width - 10
        wrapMode: Text.WordWrap
        font.bold: true
        font.pixelSize: 20
        color: "skyblue"
        text: qsTr(";【【分号后面的为注释，请根据注释说明进行相应的参数修改，分号之后的指令会被忽略】】\n"
                   + ";基本格式是Mxxx Ixxx，Mxxx Txxx或者Mxxx Sxxx,其中Ixx(是字母I,integer的首字母，不是数字1)后面接的是整数\n"
                   + ";可以为十进制，也可以为十六进制(以0x开头)，Sxx后面接的是浮点数\n"
                   + ";The contents after semicolon are comments. Please make appropriate parameters according to the comments\n"
                   + ";The basic format is Mxxx Ixxx, Mxxx Txxx or Mxxx Sxxx, among which Ixx (it’s the letter I,\n"
                   + ";the first letter of integer,rather than the number 1) is followed by an integer.\n"
                   + ";The integer can be either decimal or hexadecimal (beginning with 0x ). Sxx is followed by floating-point numbers")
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
            height: page.listHeight(count, 60)
            spacing: 35
            model: typeof nameModel === "undefined" ? [] : nameModel
            delegate: Rectangle {
                width: 100
                height: 25

                // A row wider than the view shrinks, and what still does not
                // fit is cut off with "…" and shown whole in the tip. Only
                // the characters that can show are laid out, so a line of
                // megabytes costs no more than a short one.
                Text {
                    id: name
                    width: page.rowWidth
                    text: page.oneRow(modelData, width)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: page.smallestPixelSize
                    elide: Text.ElideRight
                    font.bold: true
                    font.pixelSize: 18

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        hoverEnabled: name.truncated
                        onEntered: page.showTip(name, function() { return modelData })
                        onExited: page.hideTip(name)
                    }
                }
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

        // A pasted cell brings its line end along; any other line break would
        // split the parameter line, so such a text is no value (null).
        function valueOf(typed) {
            var value = typed.replace(/(\r\n|\r|\n)$/, "")
            return /[\r\n]/.test(value) ? null : value
        }

        ListView {
            id: valueList
            width: 1
            height: page.listHeight(count, 120)
            spacing: 95
            model: typeof key === "undefined" ? [] : key.getmylist()
            // The placeholder shows the stored value; an untouched field sends
            // an empty text, which keeps it. As high as a names row, so that
            // field rows keep the 120-pixel pitch of the records instead of
            // drifting down with every row.
            delegate: FocusScope {
                id: field
                // What the export writes for this record.
                property string stored: modelData.data
                // The text holds a line break and was not taken.
                property bool refused: false
                // Differs from the template's value, which the tip shows.
                property bool changed: typeof templateValues !== "undefined"
                                       && modelData.index < templateValues.length
                                       && stored !== templateValues[modelData.index]
                property string templateTip: changed ? templateValues[modelData.index] : ""
                // Why the stored value is not valid, in the window's language.
                readonly property string problem: typeof problems === "undefined"
                                                  ? "" : (problems[modelData.index] || "")
                // Red for a value that cannot be written wins over the change mark.
                readonly property color borderColor: refused || problem !== "" ? "red" : changed ? page.changedColour : "skyblue"
                property alias text: input.text
                property alias placeholderText: placeholder.text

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
                    text: page.fitting(field.stored, width)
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
                    selectionColor: palette.highlight
                    selectedTextColor: palette.highlightedText
                    clip: contentWidth > width
                    renderType: Text.NativeRendering
                    // Values taken from an opened file show as typed ones.
                    text: typeof fieldTexts !== "undefined" && modelData.index < fieldTexts.length
                          && fieldTexts[modelData.index].length <= page.fieldCharacters
                          ? fieldTexts[modelData.index] : ""

                    // Keys typed, not texts the lists set.
                    onTextChanged: if (activeFocus) valueColumn.typing(modelData.index, text)
                    onEditingFinished: {
                        console.log(modelData.index)
                        var value = valueColumn.valueOf(text)
                        field.refused = value === null
                        if (field.refused)
                            return
                        text = value
                        valueColumn.dataFormQml(modelData.index, value)
                        if (value !== "")
                            field.stored = value
                    }
                }

                // The tip says why a value is invalid, else the template's value.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: Qt.IBeamCursor
                    hoverEnabled: field.problem !== "" || field.changed
                    onEntered: page.showTip(field, function() {
                        return field.problem !== "" ? field.problem : field.templateTip
                    })
                    onExited: page.hideTip(field)
                }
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

        // A box starts checked when its record's head is switched on, i.e.
        // does not begin with ";".
        function headActive(record) {
            var head = nameModel[2 * record + 1]
            return head !== undefined && head.charAt(0) !== ";"
        }

        ListView {
            id: switchList
            width: 1
            height: page.listHeight(count, 120)
            spacing: 95
            model: typeof TF === "undefined" ? [] : TF.getmylist()
            // A fresh list each time the page shows its lists.
            onModelChanged: page.restartRows()
            // Toggles when the mouse is released over it or Space is
            // released, then reports the new state.
            delegate: Rectangle {
                id: box
                property bool checked: modelData.data !== "true" || switchColumn.headActive(modelData.index)
                // Differs from the template's state; the tip shows its head.
                property bool changed: visible && typeof templateHeads !== "undefined"
                                       && modelData.index < templateHeads.length
                                       && checked !== (templateHeads[modelData.index].charAt(0) !== ";")
                property string templateTip: changed ? templateHeads[modelData.index] : ""
                property bool spaceDown: false
                readonly property bool pressed: pointer.pressed && pointer.containsMouse || spaceDown
                // A click gives the box the keys, as Tab does, but shows no
                // focus until a key is used.
                property bool focusFromClick: false
                readonly property bool showsFocus: activeFocus && !focusFromClick
                onActiveFocusChanged: focusFromClick = focusFromClick && activeFocus

                visible: modelData.data === "true"
                implicitWidth: 25
                implicitHeight: 25
                border.width: 2
                border.color: changed ? page.changedColour : "skyblue"
                radius: 4
                activeFocusOnTab: true
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: checked

                function report() {
                    switchColumn.dataFormQ(modelData.index, checked ? 1 : -1)
                }

                Keys.onPressed: {
                    focusFromClick = false
                    if (event.key === Qt.Key_Space && !event.isAutoRepeat && !pointer.pressed)
                        spaceDown = true
                }
                Keys.onReleased: {
                    if (event.key === Qt.Key_Space && !event.isAutoRepeat && spaceDown) {
                        spaceDown = false
                        checked = !checked
                        report()
                    }
                }

                // A faint light edge below the square.
                Rectangle {
                    y: indicator.y
                    width: indicator.width
                    height: indicator.height + 1
                    radius: indicator.radius
                    color: "#44ffffff"
                }

                Rectangle {
                    id: indicator
                    readonly property real size: Math.round(defaultLine.implicitHeight)
                    y: Math.round((parent.height - size) / 2)
                    width: size
                    height: size
                    radius: size * 0.16
                    border.color: box.showsFocus ? "#47b" : "#999"
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#eee" }
                        GradientStop { position: 0.1; color: box.pressed ? "#eee" : "#fff" }
                        GradientStop { position: 1; color: "#fff" }
                    }

                    // The tick: a short and a long stroke, laid over the
                    // controls' tick picture.
                    Item {
                        visible: box.checked
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 1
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
                }

                // Where the controls show a focused box's label, which is empty.
                Rectangle {
                    visible: box.showsFocus
                    x: (indicator.width + Math.round(defaultLine.implicitHeight / 4) + box.width) / 2 - 3
                    y: indicator.y - 1
                    width: 6
                    height: indicator.height + 2
                    radius: 3
                    color: "#224f9fef"
                    border.color: "#47b"
                    opacity: 0.6
                }

                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: box.changed
                    onEntered: page.showTip(box, function() { return box.templateTip })
                    onExited: page.hideTip(box)
                    onPressed: {
                        box.focusFromClick = box.focusFromClick || !box.activeFocus
                        box.forceActiveFocus()
                    }
                    onReleased: {
                        if (containsMouse)
                            box.checked = !box.checked
                    }
                    onClicked: box.report()
                }
            }
        }
    }

    // The record the search found: its comment and head rows.
    Rectangle {
        objectName: "searchMark"
        // Below the columns' top, which moves as the instructions rewrap.
        property real recordTop: 0
        visible: false
        x: nameColumn.x - 6
        y: page.columnsTop + recordTop - 5
        width: page.rowWidth + 12
        height: 95
        color: "transparent"
        border.color: "limegreen"
        border.width: 3
        radius: 5
    }

    // The whole of a cut-off line, under its row while the mouse is on it,
    // or above the row where the view ends below it.
    Rectangle {
        id: tip
        objectName: "tip"
        property Item row: null
        property var textOf: null
        property real rowTop: 0
        property real rowBottom: 0
        readonly property string whole: row !== null && textOf ? textOf() : ""
        readonly property alias text: tipText.text
        readonly property bool fitsBelow: rowBottom + height <= page.shownBottom
                                          || rowTop - height < page.shownTop

        visible: row !== null && text !== ""
        x: nameColumn.x
        y: fitsBelow ? rowBottom : rowTop - height
        width: page.rowWidth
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
            text: (tip.whole.length > page.tipCharacters
                   ? tip.whole.substring(0, page.tipCharacters) + "…" : tip.whole).replace(/\r?\n$/, "")
        }
    }

    // A line of the default font: the controls size their box's inner
    // square by it.
    Text {
        id: defaultLine
        visible: false
    }
}
