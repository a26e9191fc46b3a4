import QtQuick 2.4
import QtTest 1.2
import "qrc:/rows.js" as Rows

// The parameter page's decisions, as the client's resources hold them.
TestCase {
    name: "Rows"

    // A character beyond the basic plane: two halves in a string.
    readonly property string face: "\ud83d\ude00"

    function test_fitting_data() {
        return [
            { tag: "short line whole", line: "M100 S1", width: 300, shown: "M100 S1" },
            { tag: "width / 2 + 1 characters", line: "abcdefghij", width: 6, shown: "abcd" },
            { tag: "odd width rounds up", line: "abcdefghij", width: 5, shown: "abcd" },
            { tag: "Chinese characters count one each", line: "参数参数参数", width: 4, shown: "参数参" },
            { tag: "a pair at the cut stays out whole", line: "abc" + face + "def", width: 6, shown: "abc" },
            { tag: "a pair that ends at the cut stays", line: "ab" + face + "def", width: 6, shown: "ab" + face },
            { tag: "a pair as the first character", line: face + "x", width: 0, shown: "" },
        ]
    }

    function test_fitting(data) {
        compare(Rows.fitting(data.line, data.width), data.shown)
    }

    function test_oneRow_data() {
        return [
            { tag: "closing line end dropped", entry: ";speed\n", shown: ";speed" },
            { tag: "lines side by side", entry: ";a\n;b\n", shown: ";a  ;b" },
            { tag: "CR LF is one line end", entry: ";a\r\n;b\r\n", shown: ";a  ;b" },
            { tag: "CR alone ends a line", entry: ";a\r;b", shown: ";a  ;b" },
            { tag: "an empty line keeps its gap", entry: ";a\n\n;b", shown: ";a    ;b" },
            { tag: "cut inside a line end", entry: ";a\r\n;b", width: 4, shown: ";a" },
            { tag: "cut before the pair", entry: ";a" + face + "\n", width: 4, shown: ";a" },
        ]
    }

    function test_oneRow(data) {
        compare(Rows.oneRow(data.entry, data.width === undefined ? 300 : data.width), data.shown)
    }

    function test_tipText_data() {
        return [
            { tag: "short text whole", whole: "the template's value", most: 40, shown: "the template's value" },
            { tag: "closing LF dropped", whole: "line\n", most: 40, shown: "line" },
            { tag: "closing CR LF dropped", whole: "line\r\n", most: 40, shown: "line" },
            { tag: "inner line ends kept", whole: "a\nb", most: 40, shown: "a\nb" },
            { tag: "exactly as long as allowed", whole: "abcd", most: 4, shown: "abcd" },
            { tag: "longer is cut and marked", whole: "abcdef", most: 3, shown: "abc…" },
            { tag: "a pair at the cut stays out whole", whole: "ab" + face + "c", most: 3, shown: "ab…" },
        ]
    }

    function test_tipText(data) {
        compare(Rows.tipText(data.whole, data.most), data.shown)
    }

    function test_valueOf_data() {
        return [
            { tag: "typed", typed: "0.5", value: "0.5" },
            { tag: "empty keeps the stored value", typed: "", value: "" },
            { tag: "pasted cell with LF", typed: "0.5\n", value: "0.5" },
            { tag: "pasted cell with CR LF", typed: "0.5\r\n", value: "0.5" },
            { tag: "pasted cell with CR", typed: "0.5\r", value: "0.5" },
            { tag: "two lines", typed: "1\n2", value: null },
            { tag: "two line ends", typed: "0.5\n\n", value: null },
        ]
    }

    function test_valueOf(data) {
        compare(Rows.valueOf(data.typed), data.value)
    }

    function test_fieldLooks_data() {
        return [
            { tag: "plain", refused: false, problem: "", changed: false, border: "#239fd2", tip: "0.0125" },
            { tag: "changed", refused: false, problem: "", changed: true, border: Rows.changedColour, tip: "0.0125" },
            { tag: "invalid wins over changed", refused: false, problem: "not a number", changed: true, border: "red", tip: "not a number" },
            { tag: "refused wins over changed", refused: true, problem: "", changed: true, border: "red", tip: "0.0125" },
        ]
    }

    function test_fieldLooks(data) {
        compare(Rows.fieldBorder(data.refused, data.problem, data.changed), data.border)
        compare(Rows.fieldTip(data.problem, "0.0125"), data.tip)
    }

    // Rows of 25 pixels, one per record, seen from 0 to 600.
    function test_tipBelow_data() {
        return [
            { tag: "room below", rowTop: 100, tipHeight: 60, below: true },
            { tag: "last row in sight: above", rowTop: 560, tipHeight: 60, below: false },
            { tag: "tip as tall as the view below the row: below", rowTop: 560, tipHeight: 15, below: true },
            { tag: "no room above either: below", rowTop: 300, tipHeight: 400, below: true },
        ]
    }

    function test_tipBelow(data) {
        compare(Rows.tipBelow(data.rowTop, data.rowTop + 25, data.tipHeight, 0, 600), data.below)
    }

    // Stops in Tab's order: rows 25 high at the given tops, each with its
    // comment 58 pixels above it.
    function stops(tops) {
        return tops.map(function(top, k) { return { row: k, top: top, height: 25 } })
    }

    function test_firstInSight_data() {
        var tops = [58, 178, 298, 418, 538]
        return [
            { tag: "top of the page, Tab", tops: tops, from: 0, to: 300, forward: true, row: 0 },
            { tag: "top of the page, Shift+Tab", tops: tops, from: 0, to: 300, forward: false, row: 1 },
            { tag: "comment of a row out of sight", tops: tops, from: 130, to: 430, forward: true, row: 2 },
            { tag: "foot of a row out of sight", tops: tops, from: 130, to: 430, forward: false, row: 2 },
            { tag: "last row in sight, Tab", tops: tops, from: 400, to: 700, forward: true, row: 4 },
            { tag: "last row in sight, Shift+Tab", tops: tops, from: 400, to: 700, forward: false, row: 4 },
            { tag: "none wholly in sight, Tab", tops: tops, from: 300, to: 340, forward: true, row: -1 },
            { tag: "none wholly in sight, Shift+Tab", tops: tops, from: 300, to: 340, forward: false, row: -1 },
            { tag: "no rows", tops: [], from: 0, to: 600, forward: true, row: -1 },
        ]
    }

    function test_firstInSight(data) {
        var found = Rows.firstInSight(stops(data.tops), data.forward, function(item) {
            return Rows.inSight(item.top, item.top + item.height, 58, data.from, data.to)
        })
        compare(found === null ? -1 : found.row, data.row)
    }

    function test_showsRing_data() {
        return [
            { tag: "keys by Tab", focus: true, fromClick: false, ring: true },
            { tag: "keys by a click on a box", focus: true, fromClick: true, ring: false },
            { tag: "no keys", focus: false, fromClick: false, ring: false },
        ]
    }

    function test_showsRing(data) {
        compare(Rows.showsRing(data.focus, data.fromClick), data.ring)
    }
}
