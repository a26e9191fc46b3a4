import QtQuick 2.0
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.4

// Both parameter views show this page. MainWindow sets the context properties
// nameModel (comment blocks and heads, interleaved), key (values) and TF
// (flags) each time the parameters page opens; until the first opening they
// do not exist and the columns stay empty.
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
    // Marks a value or box that differs from the template; darker than the
    // red of a refused text, so the two never read alike.
    readonly property color changedColour: "#b35c00"

    // A comment block shows as one row: its lines side by side, without the
    // line end that closes it. No glyph at the smallest size is narrower than
    // 2 pixels, so no more than width / 2 characters can ever show.
    function oneRow(entry, width) {
        var most = Math.ceil(width / 2) + 1
        var shown = entry.length > most ? entry.substring(0, most) : entry
        return shown.replace(/[\r\n]+$/, "").replace(/\r\n|\r|\n/g, "  ")
    }

    function showTip(row, text) {
        var whole = text.length > tipCharacters ? text.substring(0, tipCharacters) + "…" : text
        tip.text = whole.replace(/\r?\n$/, "")
        tip.y = row.mapToItem(page, 0, row.height).y
        tip.row = row
    }

    function hideTip(row) {
        if (tip.row === row)
            tip.row = null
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
            width: 1
            height: 20000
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
                        onEntered: page.showTip(name, modelData)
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

        // A pasted cell brings its line end along; any other line break would
        // split the parameter line, so such a text is no value (null).
        function valueOf(typed) {
            var value = typed.replace(/(\r\n|\r|\n)$/, "")
            return /[\r\n]/.test(value) ? null : value
        }

        ListView {
            width: 1
            height: 20000
            spacing: 95
            model: typeof key === "undefined" ? [] : key.getmylist()
            // The placeholder shows the stored value; an untouched field sends
            // an empty text, which keeps it. As high as a names row, so that
            // field rows keep the 120-pixel pitch of the records instead of
            // drifting down with every row.
            delegate: TextField {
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

                textColor: "black"
                font.bold: true
                font.pixelSize: 20
                implicitWidth: 300
                implicitHeight: 25
                // Values taken from an opened file show as typed ones.
                text: typeof fieldTexts !== "undefined" && modelData.index < fieldTexts.length
                      ? fieldTexts[modelData.index] : ""
                placeholderText: stored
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
                // The tip says why a value is invalid, else the template's value.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: field.problem !== "" || field.changed
                    onEntered: page.showTip(field, field.problem !== "" ? field.problem : field.templateTip)
                    onExited: page.hideTip(field)
                }
                onEditingFinished: {
                    console.log(modelData.index)
                    var value = valueColumn.valueOf(text)
                    refused = value === null
                    if (refused)
                        return
                    text = value
                    valueColumn.dataFormQml(modelData.index, value)
                    if (value !== "")
                        stored = value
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
            width: 1
            height: 20000
            spacing: 95
            model: typeof TF === "undefined" ? [] : TF.getmylist()
            delegate: CheckBox {
                id: box
                // Differs from the template's state; the tip shows its head.
                property bool changed: visible && typeof templateHeads !== "undefined"
                                       && modelData.index < templateHeads.length
                                       && checked !== (templateHeads[modelData.index].charAt(0) !== ";")
                property string templateTip: changed ? templateHeads[modelData.index] : ""

                visible: modelData.data === "true"
                checked: modelData.data !== "true" || switchColumn.headActive(modelData.index)
                style: CheckBoxStyle {
                    background: Rectangle {
                        implicitWidth: 25
                        implicitHeight: 25
                        border.width: 2
                        border.color: box.changed ? page.changedColour : "skyblue"
                        radius: 4
                    }
                }
                onClicked: switchColumn.dataFormQ(modelData.index, checked ? 1 : -1)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: box.changed
                    onEntered: page.showTip(box, box.templateTip)
                    onExited: page.hideTip(box)
                }
            }
        }
    }

    // The record the search found: its comment and head rows.
    Rectangle {
        objectName: "searchMark"
        visible: false
        x: nameColumn.x - 6
        width: page.rowWidth + 12
        height: 95
        color: "transparent"
        border.color: "limegreen"
        border.width: 3
        radius: 5
    }

    // The whole of a cut-off line, under its row while the mouse is on it.
    Rectangle {
        id: tip
        objectName: "tip"
        property Item row: null
        property alias text: tipText.text

        visible: row !== null
        x: nameColumn.x
        width: page.rowWidth
        height: tipText.height + 10
        color: "white"
        border.color: "skyblue"
        border.width: 2
        radius: 5

        Text {
            id: tipText
            x: 5
            y: 5
            width: parent.width - 10
            wrapMode: Text.Wrap
            font.pixelSize: 18
        }
    }
}
