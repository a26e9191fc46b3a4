.pragma library

// What the parameter page decides: what a row shows of its text, how a row
// looks in its state, where the tip and Tab go. The page's items only lay out.

// Marks a value or box that differs from the template; darker than the red
// of a refused text, so the two never read alike.
var changedColour = "#b35c00"

// At most `most` characters of the text, never ending between the two
// halves of a character beyond the basic plane: a lone half shows as a box.
function cut(text, most) {
    if (text.length <= most)
        return text
    var last = text.charCodeAt(most - 1)
    return text.substring(0, last >= 0xd800 && last <= 0xdbff ? most - 1 : most)
}

// No glyph at the smallest size is narrower than 2 pixels, so no more than
// width / 2 characters of a line can ever show: the rest is not laid out.
function fitting(line, width) {
    return cut(line, Math.ceil(width / 2) + 1)
}

// A comment block shows as one row: its lines side by side, without the
// line end that closes it.
function oneRow(entry, width) {
    return fitting(entry, width).replace(/[\r\n]+$/, "").replace(/\r\n|\r|\n/g, "  ")
}

// More than a screenful of text, less than would make the tip slow; "…"
// says there is more.
function tipText(whole, most) {
    return (whole.length > most ? cut(whole, most) + "…" : whole).replace(/\r?\n$/, "")
}

// The tip goes under its row, or above it where the view ends below the tip
// and the part in sight leaves room above the row.
function tipBelow(rowTop, rowBottom, tipHeight, shownTop, shownBottom) {
    return rowBottom + tipHeight <= shownBottom || rowTop - tipHeight < shownTop
}

// A pasted cell brings its line end along; any other line break would split
// the parameter line, so such a text is no value (null).
function valueOf(typed) {
    var value = typed.replace(/(\r\n|\r|\n)$/, "")
    return /[\r\n]/.test(value) ? null : value
}

// What a screen reader calls a record's field and box: its comment's lines
// and its head, without the marks that make them comments. No one listens
// to more than a few hundred characters, and a comment of megabytes would
// be copied into every row.
function spokenName(comment, head) {
    var most = 500
    var lines = cut(comment || "", most).split(/\r\n|\r|\n/).concat([cut(head || "", most)])
    return lines.map(function(line) { return line.replace(/^[;~\s]+/, "").trim() })
                .filter(function(line) { return line !== "" }).join(" ")
}

// Red for a value that cannot be written wins over the change mark.
function fieldBorder(refused, problem, changed) {
    return refused || problem !== "" ? "red" : boxBorder(changed)
}

// The tip says why a value is invalid, else the template's value.
function fieldTip(problem, templateValue) {
    return problem !== "" ? problem : templateValue
}

function boxBorder(changed) {
    return changed ? changedColour : "#239fd2"
}

// The box's square as the styled controls drew it: a blue edge while the box
// shows its focus, a grey one otherwise, and its top row shaded while held.
function squareEdge(showsFocus) {
    return showsFocus ? "#47b" : "#898989"
}

// The ring around the row with the keys: dark enough for 3:1 on the white
// page, and drawn clear of the row's own edge.
var focusRingColour = "#1f5fa8"
var focusRingWidth = 2
var focusRingGap = 6

// A row shows its ring while it has the keys, unless a click gave them.
function showsRing(activeFocus, fromClick) {
    return activeFocus && !fromClick
}

function squareShade(held) {
    return held ? "#eee" : "#fff"
}

// Rows wholly in sight with their record's comment above them, which begins
// commentAbove pixels over the row's top.
function inSight(top, bottom, commentAbove, shownTop, shownBottom) {
    return top - commentAbove >= shownTop && bottom <= shownBottom
}

// The first of the stops (in Tab's order) that isInSight accepts, or the
// last for Shift+Tab; null when none is.
function firstInSight(stops, forward, isInSight) {
    for (var i = 0; i < stops.length; ++i) {
        var item = stops[forward ? i : stops.length - 1 - i]
        if (isInSight(item))
            return item
    }
    return null
}
