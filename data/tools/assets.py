"""Shared style sheet and pictures of the sample document tree (one copy per language root)."""

from xml.sax.saxutils import escape

CYAN = "rgb(0,162,202)"
SLATE = "rgb(49,57,68)"
FONT = "'Microsoft YaHei','微软雅黑','Noto Sans CJK SC','Noto Sans',sans-serif"

CSS = """\
/* VorLa document pages: one sheet for the start page, the board introductions
   and the module pages (linked as assets/vorla.css, ../../assets/vorla.css or
   ../../../assets/vorla.css).

   Plain elements are styled first (tables included), so a page needs no class
   to look right. Optional classes: header.banner (slate title band; img.logo,
   p.tagline), p.lead, ul.features, ol.steps, ul.chips, div.cards > div.card,
   div.note, div.note.sample, span.btn (a button name). */

:root {
  --cyan: rgb(0, 162, 202);
  --slate: rgb(49, 57, 68);
  --white: #ffffff;
  --cyan-pale: rgb(229, 246, 250);
  --slate-soft: rgb(96, 106, 120);
  --rule: rgb(214, 222, 228);
}

* { box-sizing: border-box; }

html { background: var(--white); }

body {
  margin: 0;
  color: var(--slate);
  background: var(--white);
  font-family: %(font)s;
  font-size: 15px;
  line-height: 1.65;
}

/* Latin text first on English pages, so quotes and dashes are not set full-width */
html:lang(en) body { font-family: 'Segoe UI', 'Noto Sans', Arial, %(font)s; }

header.banner {
  display: flex;
  align-items: center;
  gap: 20px;
  padding: 18px 32px;
  background: var(--slate);
  color: var(--white);
  border-bottom: 5px solid var(--cyan);
}
header.banner img.logo { width: 64px; height: 64px; flex: none; }
header.banner h1 { margin: 0; color: var(--white); font-size: 28px; font-weight: 600; }
header.banner p.tagline { margin: 2px 0 0; color: rgb(150, 222, 240); font-size: 15px; }

main { max-width: 980px; margin: 0 auto; padding: 8px 32px 32px; }

h1 { color: var(--slate); font-size: 26px; font-weight: 600; margin: 24px 0 12px; }
h2 {
  color: var(--slate);
  font-size: 20px;
  font-weight: 600;
  margin: 30px 0 12px;
  padding-left: 12px;
  border-left: 6px solid var(--cyan);
}
h3 { color: var(--cyan); font-size: 16px; font-weight: 600; margin: 20px 0 8px; }

p { margin: 8px 0; }
p.lead { font-size: 17px; margin-top: 20px; }
a { color: var(--cyan); }
strong, b { color: var(--slate); }

code, kbd {
  font-family: 'Noto Sans Mono', Consolas, monospace;
  font-size: 13px;
  background: var(--cyan-pale);
  border-radius: 3px;
  padding: 1px 5px;
}

span.btn {
  display: inline-block;
  padding: 0 8px;
  border-radius: 4px;
  background: var(--cyan);
  color: var(--white);
  font-size: 13px;
  line-height: 22px;
  white-space: nowrap;
}

img { max-width: 100%%; height: auto; }

figure { margin: 20px 0; text-align: center; }
figure img { border: 1px solid var(--rule); border-radius: 6px; background: var(--white); }
figcaption { margin-top: 6px; color: var(--slate-soft); font-size: 13px; }

ul, ol { padding-left: 24px; }
li { margin: 4px 0; }

ul.features {
  list-style: none;
  padding: 0;
  display: grid;
  grid-template-columns: repeat(auto-fill, minmax(280px, 1fr));
  gap: 8px 24px;
}
ul.features li { position: relative; padding-left: 24px; }
ul.features li::before {
  content: "";
  position: absolute;
  left: 2px;
  top: 7px;
  width: 12px;
  height: 12px;
  border-radius: 50%%;
  background: var(--cyan);
  box-shadow: inset 0 0 0 3px var(--cyan-pale);
}

ol.steps { list-style: none; counter-reset: step; padding: 0; }
ol.steps > li {
  counter-increment: step;
  position: relative;
  padding: 10px 12px 10px 56px;
  margin: 10px 0;
  border-radius: 6px;
  background: var(--cyan-pale);
}
ol.steps > li::before {
  content: counter(step);
  position: absolute;
  left: 12px;
  top: 10px;
  width: 30px;
  height: 30px;
  border-radius: 50%%;
  background: var(--cyan);
  color: var(--white);
  font-weight: 600;
  text-align: center;
  line-height: 30px;
}
ol.steps > li ul { margin: 6px 0 0; }

ul.chips { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: 8px; }
ul.chips li {
  margin: 0;
  padding: 2px 14px;
  border: 2px solid var(--cyan);
  border-radius: 16px;
  color: var(--slate);
  font-weight: 600;
}

div.cards {
  display: grid;
  grid-template-columns: repeat(auto-fill, minmax(210px, 1fr));
  gap: 14px;
  margin: 14px 0;
}
div.card {
  border: 1px solid var(--rule);
  border-top: 4px solid var(--cyan);
  border-radius: 6px;
  padding: 10px 14px;
  background: var(--white);
}
div.card h3 { margin: 0 0 4px; color: var(--slate); }
div.card p { margin: 2px 0; font-size: 13px; color: var(--slate-soft); }

div.note {
  margin: 18px 0;
  padding: 10px 16px;
  border-left: 6px solid var(--cyan);
  border-radius: 0 6px 6px 0;
  background: var(--cyan-pale);
}
div.note.sample { border-left-color: var(--slate); background: rgb(236, 239, 242); }

table { width: 100%%; border-collapse: collapse; margin: 12px 0; font-size: 14px; }
th {
  background: var(--slate);
  color: var(--white);
  font-weight: 600;
  text-align: left;
  padding: 7px 10px;
}
td { padding: 7px 10px; border-bottom: 1px solid var(--rule); vertical-align: top; }
tr:nth-child(even) td { background: rgb(246, 250, 252); }
td:first-child code { white-space: nowrap; }

footer {
  margin-top: 24px;
  padding: 12px 32px;
  background: var(--slate);
  color: rgb(190, 198, 208);
  font-size: 12px;
}
""" % {"font": FONT}


def _text(x, y, s, size=14, fill=SLATE, anchor="middle", weight="normal", family=FONT):
    return ('<text x="%g" y="%g" font-size="%g" fill="%s" text-anchor="%s" font-weight="%s" '
            'font-family="%s">%s</text>' % (x, y, size, fill, anchor, weight,
                                            escape(family, {'"': "&quot;"}), escape(s)))


def logo_svg():
    """The VorLa mark: a cyan disc with a white V standing on three print layers."""
    return """\
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <title>VorLa</title>
  <circle cx="64" cy="64" r="60" fill="%(cyan)s"/>
  <circle cx="64" cy="64" r="52" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5"/>
  <path d="M34 34 L50 34 L64 70 L78 34 L94 34 L71 88 L57 88 Z" fill="#ffffff"/>
  <rect x="40" y="93" width="48" height="5" rx="2.5" fill="#ffffff"/>
  <rect x="46" y="101" width="36" height="5" rx="2.5" fill="#ffffff" fill-opacity="0.8"/>
  <rect x="52" y="109" width="24" height="4" rx="2" fill="#ffffff" fill-opacity="0.6"/>
</svg>
""" % {"cyan": CYAN}


def _callout(x, y, n):
    return ('<circle cx="%g" cy="%g" r="13" fill="%s" stroke="#ffffff" stroke-width="3"/>' % (x, y, SLATE)
            + _text(x, y + 5, str(n), 15, "#ffffff", weight="bold"))


def getting_started_svg(t):
    """The client window in outline with numbered call-outs for the first steps.

    t holds the captions in one language (keys of treeio.BUTTONS plus a few)."""
    w, h = 900, 470
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           "<title>%s</title>" % escape(t["title"]),
           '<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>' % (w, h),
           # window frame
           '<rect x="20" y="20" width="860" height="430" rx="8" fill="#ffffff" stroke="%s" stroke-width="2"/>' % SLATE,
           # top bar
           '<path d="M20 28 a8 8 0 0 1 8 -8 h844 a8 8 0 0 1 8 8 v44 h-860 z" fill="%s"/>' % CYAN,
           '<rect x="20" y="72" width="860" height="4" fill="%s" opacity="0.35"/>' % SLATE]
    buttons = [(34, 120, t["board"] + " ▾"), (164, 80, t["language"])]
    x = 262
    for key in ("update", "website", "cloud", "shop"):
        buttons.append((x, 84, t[key]))
        x += 92
    for bx, bw, label in buttons:
        out.append('<rect x="%d" y="34" width="%d" height="28" rx="4" fill="#ffffff" fill-opacity="0.18" '
                   'stroke="#ffffff" stroke-opacity="0.7"/>' % (bx, bw))
        out.append(_text(bx + bw / 2, 53, label, 13, "#ffffff"))
    # search field and magnifier
    out.append('<rect x="650" y="34" width="180" height="28" rx="4" fill="#ffffff"/>')
    out.append(_text(662, 53, t["search"], 13, "rgb(150,160,170)", anchor="start"))
    out.append('<circle cx="849" cy="46" r="7" fill="none" stroke="#ffffff" stroke-width="3"/>'
               '<line x1="854" y1="51" x2="861" y2="58" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')
    # side bar
    out.append('<path d="M20 76 h120 v366 a8 8 0 0 1 -8 8 h-112 z" fill="%s"/>' % SLATE)
    y = 86
    for key in ("intro", "params", "firmware", "ui", "modules", "problems"):
        out.append('<circle cx="80" cy="%d" r="11" fill="none" stroke="%s" stroke-width="3"/>' % (y + 16, CYAN))
        out.append(_text(80, y + 46, t[key], 11, "rgb(168,176,196)"))
        if key != "problems":
            out.append('<rect x="34" y="%d" width="92" height="1" fill="rgb(90,100,112)"/>' % (y + 58))
        y += 60
    # content: a parameter list with the export arrow
    out.append('<rect x="160" y="92" width="700" height="30" fill="%s" opacity="0.12"/>' % CYAN)
    out.append(_text(176, 112, t["tab"], 13, SLATE, anchor="start", weight="bold"))
    for i in range(7):
        ly = 140 + i * 40
        out.append('<rect x="176" y="%d" width="14" height="14" rx="2" fill="none" stroke="%s" stroke-width="2"/>' % (ly, SLATE))
        if i % 3 != 1:
            out.append('<path d="M179 %d l3 4 l6 -8" fill="none" stroke="%s" stroke-width="2"/>' % (ly + 8, CYAN))
        out.append('<rect x="204" y="%d" width="%d" height="8" rx="4" fill="rgb(214,222,228)"/>' % (ly + 3, 200 + (i * 53) % 110))
        out.append('<rect x="520" y="%d" width="120" height="20" rx="3" fill="#ffffff" stroke="%s"/>' % (ly - 3, CYAN))
    # export arrow button
    out.append('<rect x="700" y="150" width="76" height="76" rx="10" fill="%s"/>' % CYAN)
    out.append('<path d="M722 166 h20 l12 12 v32 h-32 z" fill="#ffffff"/>'
               '<path d="M738 180 v18 m-7 -7 l7 7 l7 -7" fill="none" stroke="%s" stroke-width="3"/>' % CYAN)
    out.append(_text(738, 246, t["export"], 12, SLATE))
    # USB stick and SD card beside the arrow
    out.append('<rect x="700" y="300" width="30" height="60" rx="4" fill="%s"/>'
               '<rect x="706" y="286" width="18" height="16" fill="rgb(180,188,198)"/>' % SLATE)
    out.append('<path d="M752 300 h28 l8 8 v52 h-36 z" fill="%s"/>' % CYAN)
    out.append(_text(744, 384, t["copy"], 12, SLATE))
    out.append('<path d="M738 262 v16" stroke="%s" stroke-width="2" stroke-dasharray="4 3"/>' % SLATE)
    # call-outs: 1 board, 2 side bar, 3 export, 4 copy, 5 language, 6 search
    for x, y, n in ((34, 28, 1), (140, 100, 2), (776, 150, 3), (792, 300, 4), (244, 28, 5), (830, 28, 6)):
        out.append(_callout(x, y, n))
    out.append("</svg>\n")
    return "\n".join(out)


def parameter_flow_svg(t):
    """From the parameter list to the printer: edit, export, copy, switch on."""
    w, h = 900, 200
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           "<title>%s</title>" % escape(t["flow_title"]),
           '<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h)]
    centres = [110, 340, 570, 800]
    # 1: the list being edited
    out.append('<rect x="50" y="30" width="120" height="96" rx="6" fill="#ffffff" stroke="%s" stroke-width="2"/>' % SLATE)
    for i in range(4):
        out.append('<rect x="62" y="%d" width="10" height="10" fill="%s"/>' % (42 + i * 20, CYAN if i != 2 else "rgb(214,222,228)"))
        out.append('<rect x="80" y="%d" width="78" height="8" rx="4" fill="rgb(214,222,228)"/>' % (43 + i * 20))
    # 2: the parameter file
    out.append('<path d="M300 30 h58 l22 22 v74 h-80 z" fill="%s"/>' % CYAN)
    out.append('<path d="M358 30 v22 h22" fill="none" stroke="#ffffff" stroke-width="2"/>')
    out.append(_text(340, 98, ".gcode", 15, "#ffffff", weight="bold"))
    # 3: USB stick and SD card
    out.append('<rect x="530" y="46" width="34" height="78" rx="5" fill="%s"/>'
               '<rect x="537" y="28" width="20" height="20" fill="rgb(180,188,198)"/>' % SLATE)
    out.append('<path d="M580 46 h30 l10 10 v68 h-40 z" fill="%s"/>' % CYAN)
    # 4: the board
    out.append('<rect x="735" y="34" width="130" height="90" rx="6" fill="%s"/>' % SLATE)
    out.append('<rect x="780" y="58" width="40" height="40" rx="3" fill="rgb(30,35,42)" stroke="%s"/>' % CYAN)
    for i in range(5):
        out.append('<rect x="%d" y="40" width="10" height="8" fill="#ffffff"/>' % (748 + i * 22))
    for a, b in zip(centres, centres[1:]):
        out.append('<path d="M%d 78 h%d" stroke="%s" stroke-width="4"/>' % (a + 85, b - a - 170, CYAN))
        out.append('<path d="M%d 70 l10 8 l-10 8 z" fill="%s"/>' % (b - 85, CYAN))
    for c, caption in zip(centres, t["flow"]):
        out.append(_text(c, 160, caption, 14, SLATE, weight="bold"))
    out.append("</svg>\n")
    return "\n".join(out)


# Drawing of a connector kind: housing fill, pin colour, pin pitch.
_KINDS = {
    "header": ("rgb(238,236,226)", "rgb(60,60,60)", 12),
    "terminal": ("rgb(46,160,90)", "rgb(200,205,210)", 16),
    "port": ("rgb(196,202,210)", "rgb(120,128,138)", 12),
}
_MOTORS = {"X", "Y", "Z", "Z1", "Z2", "E1", "E2"}


def _connector_box(kind, pins, vertical):
    _, _, pitch = _KINDS[kind]
    length = pins * pitch + 6
    depth = 18 if kind != "port" else 26
    return (depth, length) if vertical else (length, depth)


def board_svg(size, connectors, chip_label, board_name, caption):
    """A PCB top view: connectors placed evenly along the edges, labelled as on the silkscreen.

    connectors: (code, edge, kind, pins) with edge top/bottom/left/right."""
    bw, bh = size
    margin, top_pad = 24, 24
    w, h = bw + 2 * margin, bh + top_pad + 2 * margin + 10
    ox, oy = margin, top_pad + margin
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           "<title>%s</title>" % escape(caption),
           '<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h),
           '<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="%s" stroke="rgb(30,35,42)" stroke-width="3"/>'
           % (ox, oy, bw, bh, SLATE),
           '<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="none" stroke="%s" stroke-opacity="0.35" '
           'stroke-width="1.5"/>' % (ox + 8, oy + 8, bw - 16, bh - 16, CYAN)]
    for cx, cy in ((ox + 18, oy + 18), (ox + bw - 18, oy + 18), (ox + 18, oy + bh - 18), (ox + bw - 18, oy + bh - 18)):
        out.append('<circle cx="%d" cy="%d" r="8" fill="#ffffff" stroke="rgb(200,170,80)" stroke-width="3"/>' % (cx, cy))
    # processor in the middle
    cx, cy = ox + bw / 2, oy + bh / 2 - 10
    for i in range(8):
        d = -42 + i * 12
        out.append('<rect x="%g" y="%g" width="4" height="8" fill="rgb(200,205,210)"/>' % (cx + d - 2, cy - 52))
        out.append('<rect x="%g" y="%g" width="4" height="8" fill="rgb(200,205,210)"/>' % (cx + d - 2, cy + 44))
        out.append('<rect x="%g" y="%g" width="8" height="4" fill="rgb(200,205,210)"/>' % (cx - 52, cy + d - 2))
        out.append('<rect x="%g" y="%g" width="8" height="4" fill="rgb(200,205,210)"/>' % (cx + 44, cy + d - 2))
    out.append('<rect x="%g" y="%g" width="88" height="88" rx="4" fill="rgb(24,27,32)"/>' % (cx - 44, cy - 44))
    out.append('<circle cx="%g" cy="%g" r="4" fill="rgb(70,76,86)"/>' % (cx - 32, cy - 32))
    out.append(_text(cx, cy - 4, "VorLa", 14, CYAN, weight="bold"))
    out.append(_text(cx, cy + 16, chip_label, 12, "rgb(200,205,210)"))
    out.append(_text(cx, cy + 80, board_name, 16, "#ffffff", weight="bold"))
    # crystal, capacitors and a row of small parts around the processor
    out.append('<rect x="%g" y="%g" width="26" height="12" rx="6" fill="rgb(200,205,210)"/>' % (cx + 62, cy - 6))
    for i in range(6):
        out.append('<rect x="%g" y="%g" width="10" height="5" fill="rgb(150,120,70)"/>' % (cx - 44 + i * 16, cy - 70))
    for i in range(2):
        px = cx - 120 - i * 34
        out.append('<circle cx="%g" cy="%g" r="13" fill="rgb(40,44,50)" stroke="rgb(200,205,210)" stroke-width="2"/>'
                   '<circle cx="%g" cy="%g" r="6" fill="none" stroke="rgb(120,128,138)" stroke-width="1.5"/>'
                   % (px, cy - 20, px, cy - 20))

    mono = "'Noto Sans Mono',Consolas,monospace"
    by_edge = {}
    for c in connectors:
        by_edge.setdefault(c[1], []).append(c)
    for edge, items in by_edge.items():
        vertical = edge in ("left", "right")
        boxes = [_connector_box(kind, pins, vertical) for _, _, kind, pins in items]
        span = bw - 2 * 46
        if vertical:
            # a side stays clear of the driver chip above a motor at that end of the bottom row
            bottom = by_edge.get("bottom", [])
            end = bottom[0 if edge == "left" else -1][0] if bottom else ""
            span = bh - 46 - (96 if end in _MOTORS else 46)
        used = sum(b[1] if vertical else b[0] for b in boxes)
        gap = (span - used) / len(items)
        assert gap > 4, "connectors of the %s edge do not fit" % edge
        pos = 46 + gap / 2
        for (code, _, kind, pins), (cw, ch) in zip(items, boxes):
            fill, pin, pitch = _KINDS[kind]
            if edge == "top":
                x, y = ox + pos, oy + 10
            elif edge == "bottom":
                x, y = ox + pos, oy + bh - 10 - ch
            elif edge == "left":
                x, y = ox + 10, oy + pos
            else:
                x, y = ox + bw - 10 - cw, oy + pos
            pos += (ch if vertical else cw) + gap
            out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="2" fill="%s" stroke="rgb(20,20,20)"/>'
                       % (x, y, cw, ch, fill))
            for i in range(pins):
                if vertical:
                    px, py = x + cw / 2, y + 3 + pitch / 2 + i * pitch
                else:
                    px, py = x + 3 + pitch / 2 + i * pitch, y + ch / 2
                if kind == "terminal":
                    out.append('<circle cx="%g" cy="%g" r="5" fill="%s" stroke="rgb(90,90,90)"/>' % (px, py, pin))
                elif kind == "header":
                    out.append('<rect x="%g" y="%g" width="5" height="5" fill="%s"/>' % (px - 2.5, py - 2.5, pin))
            if kind == "port":
                out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="rgb(60,66,76)"/>'
                           % (x + 5, y + 5, cw - 10, ch - 10))
            # silkscreen label on the inner side
            if edge == "top":
                out.append(_text(x + cw / 2, y + ch + 16, code, 12, "#ffffff", weight="bold", family=mono))
            elif edge == "bottom":
                out.append(_text(x + cw / 2, y - 7, code, 12, "#ffffff", weight="bold", family=mono))
            elif edge == "left":
                out.append(_text(x + cw + 7, y + ch / 2 + 4, code, 12, "#ffffff", anchor="start", weight="bold", family=mono))
            else:
                out.append(_text(x - 7, y + ch / 2 + 4, code, 12, "#ffffff", anchor="end", weight="bold", family=mono))
            if code in _MOTORS and edge == "bottom":
                dx, dy = x + cw / 2 - 16, y - 64
                out.append('<rect x="%g" y="%g" width="32" height="32" rx="2" fill="rgb(24,27,32)" stroke="%s"/>'
                           % (dx, dy, CYAN))
                for i in range(4):
                    out.append('<rect x="%g" y="%g" width="24" height="2" fill="rgb(120,128,138)"/>'
                               % (dx + 4, dy + 6 + i * 6))
    out.append(_text(w / 2, 20, caption, 13, SLATE))
    out.append("</svg>\n")
    return "\n".join(out)
