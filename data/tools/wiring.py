"""Wiring pictures of the module pages: blocks with pin rows, joined by wires.

A block stands in one column and lists rows from the top: group headings and
pins. A wire runs from a pin on a block's right edge to a pin on the left edge
of a block further right: across, down or up in the gap after the source
column, and across again. Blocks are placed by hand so that no wire crosses
one.
"""

from dataclasses import dataclass, field
from html import escape

FONT = "'Noto Sans CJK SC','Noto Sans',sans-serif"
COLUMN_STEP = 350
BLOCK_WIDTH = 230
TITLE_HEIGHT = 30
ROW_HEIGHT = 24
MARGIN = 20

COLOURS = {
    "power": "#d62828", "ground": "#222222", "motor": "#6c757d", "sensor": "#8a5a2b",
}
SIGNAL_COLOURS = ["#1d6fd8", "#2a9d3a", "#e07b00", "#8a3ab9", "#0096a0", "#b5179e"]


@dataclass
class Pin:
    key: str
    label: str
    side: str        # "L" or "R"
    count: int = 1   # wires behind the pin: a cable is drawn as one thick line


@dataclass
class Block:
    key: str
    title: str
    col: int
    top: int
    rows: list = field(default_factory=list)   # str (a heading) or Pin
    fill: str = "#e5f6fa"

    @property
    def x(self):
        return MARGIN + self.col * COLUMN_STEP

    @property
    def height(self):
        return TITLE_HEIGHT + ROW_HEIGHT * len(self.rows) + 8

    def pin(self, key):
        for i, row in enumerate(self.rows):
            if isinstance(row, Pin) and row.key == key:
                y = self.top + TITLE_HEIGHT + ROW_HEIGHT * i + ROW_HEIGHT // 2
                x = self.x + (BLOCK_WIDTH if row.side == "R" else 0)
                return row, x, y
        raise KeyError(f"{self.key} has no pin {key}")


@dataclass
class Wire:
    source: tuple    # (block key, pin key)
    target: tuple
    kind: str = "signal"   # power, ground, signal, motor, sensor


def text(x, y, s, size=13, anchor="start", weight="normal", fill="#313944"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" text-anchor="{anchor}" '
            f'font-weight="{weight}" fill="{fill}">{escape(s)}</text>')


def block_svg(b):
    parts = [f'<rect x="{b.x}" y="{b.top}" width="{BLOCK_WIDTH}" height="{b.height}" rx="6" '
             f'fill="{b.fill}" stroke="#313944" stroke-width="1.5"/>',
             text(b.x + BLOCK_WIDTH // 2, b.top + 20, b.title, 14, "middle", "bold")]
    for i, row in enumerate(b.rows):
        y = b.top + TITLE_HEIGHT + ROW_HEIGHT * i + ROW_HEIGHT // 2 + 5
        if isinstance(row, Pin):
            right = row.side == "R"
            edge = b.x + BLOCK_WIDTH if right else b.x
            parts.append(f'<rect x="{edge - 4}" y="{y - 9}" width="8" height="8" fill="#313944"/>')
            parts.append(text(edge - 10 if right else edge + 10, y, row.label, 13, "end" if right else "start"))
        else:
            parts.append(text(b.x + BLOCK_WIDTH // 2, y, row, 12, "middle", "bold", "#00a2ca"))
    return parts


def wire_paths(blocks, wires):
    by_key = {b.key: b for b in blocks}
    ends = []
    for w in wires:
        pin_a, xa, ya = by_key[w.source[0]].pin(w.source[1])
        pin_b, xb, yb = by_key[w.target[0]].pin(w.target[1])
        if pin_a.side != "R" or pin_b.side != "L" or xb <= xa:
            raise ValueError(f"wire {w.source} -> {w.target} does not run left to right")
        ends.append((w, pin_a, xa, ya, xb, yb))
    # Spread the vertical runs of each gap so that they stay apart.
    per_gap = {}
    for end in ends:
        per_gap.setdefault(end[2], []).append(end)
    parts = []
    signal = 0
    for xa, group in per_gap.items():
        gap = COLUMN_STEP - BLOCK_WIDTH
        step = min(14, (gap - 30) // max(1, len(group) - 1)) if len(group) > 1 else 0
        # The wire that leaves highest turns last when going down, and the one
        # that leaves lowest turns last when going up, so that none cross.
        down = sorted((e for e in group if e[5] >= e[3]), key=lambda e: e[3])
        up = sorted((e for e in group if e[5] < e[3]), key=lambda e: -e[3])
        for k, (w, pin_a, _, ya, xb, yb) in enumerate(down + up):
            xm = xa + gap - 15 - k * step
            if w.kind == "signal":
                colour = SIGNAL_COLOURS[signal % len(SIGNAL_COLOURS)]
                signal += 1
            else:
                colour = COLOURS[w.kind]
            width = 5 if pin_a.count > 1 else 2
            parts.append(f'<path d="M{xa} {ya} H{xm} V{yb} H{xb}" fill="none" stroke="{colour}" '
                         f'stroke-width="{width}" stroke-linejoin="round"/>')
    return parts


def svg(title, blocks, wires, notes):
    width = max(b.x + BLOCK_WIDTH for b in blocks) + MARGIN
    bottom = max(b.top + b.height for b in blocks) + MARGIN
    height = bottom + 20 * len(notes) + 10
    parts = [text(MARGIN, 28, title, 16, weight="bold")]
    parts += wire_paths(blocks, wires)
    for b in blocks:
        parts += block_svg(b)
    for i, note in enumerate(notes):
        parts.append(text(MARGIN, bottom + 14 + 20 * i, note, 13))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<rect width="{width}" height="{height}" fill="#ffffff"/>\n'
            + "\n".join(parts) + "\n</svg>\n")
