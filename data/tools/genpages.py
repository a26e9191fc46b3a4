#!/usr/bin/env python3
"""Write the HTML pages and pictures of the sample document tree, both languages.

    python3 data/tools/genpages.py

Writes, under data/vorla/chinese/ and data/vorla/english/: assets/ (style sheet,
logo, getting-started and parameter-flow pictures), mainInfo.htm, and for each
board <folder>/presentation/controlInfo.htm with its board.svg. Module pages and
parameter templates are written elsewhere and are not touched here.
"""

import sys
from html import escape

sys.dont_write_bytecode = True  # no caches beside the committed tree

import assets  # noqa: E402
import boardtext as bt  # noqa: E402
from treeio import BOARDS, BUTTONS, LANGS, SIZE_NAMES, write_text  # noqa: E402

HTML_LANG = {"zh": "zh-CN", "en": "en"}


def T(zh, en):
    return {"zh": zh, "en": en}


def btn(lang, key):
    return '<span class="btn">%s</span>' % escape(BUTTONS[lang][key])


def page(lang, title, css, body, footer):
    return """\
<!DOCTYPE html>
<html lang="%s">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%s</title>
<link rel="stylesheet" href="%s">
</head>
<body>
%s
<footer>%s</footer>
</body>
</html>
""" % (HTML_LANG[lang], escape(title), css, body.strip(), footer)


def banner(logo, title, tagline):
    return ('<header class="banner">\n<img class="logo" src="%s" alt="VorLa">\n'
            '<div><h1>%s</h1><p class="tagline">%s</p></div>\n</header>' % (logo, escape(title), escape(tagline)))


FOOTER = T("VorLa 客户端 V1.5 · 示例文档", "VorLa Client V1.5 · sample documents")

# ---------------------------------------------------------------- pictures

PICTURE_TEXT = {
    "zh": dict(BUTTONS["zh"], title="VorLa 客户端窗口：上方工具栏、左侧边栏和内容区",
               tab="XYZ及HBOT及Ultimaker及CoreXY", export="导出参数文件", copy="拷贝到 U盘/SD卡",
               flow_title="从参数列表到打印机", flow=["1 编辑参数", "2 点击箭头导出", "3 拷贝到 U盘/SD卡", "4 插入主板并开机"]),
    "en": dict(BUTTONS["en"], title="The VorLa client window: top bar, side bar and content area",
               tab="XYZ/HBOT/Ultimaker/CoreXY", export="export the file", copy="copy to USB / SD",
               flow_title="From the parameter list to the printer",
               flow=["1 edit the parameters", "2 click the arrow", "3 copy to USB stick / SD card", "4 insert and switch on"]),
}

# ---------------------------------------------------------------- start page

BOARD_KIND = {
    "VorLaR": T("DLP 光固化打印机", "DLP resin printers"),
    "VorLaM": T("丝材打印机", "Filament printers"),
    "VorLaMlite": T("小尺寸丝材打印机", "Small filament printers"),
    "VorLaMpro407": T("大尺寸丝材打印机 · 407 型处理器", "Large filament printers · processor 407"),
    "VorLaMpro446": T("大尺寸丝材打印机 · 446 型处理器", "Large filament printers · processor 446"),
    "VorLaMproX407": T("旗舰：双 Z、双头 · 407 型处理器", "Top tier: dual Z, double nozzle · processor 407"),
    "VorLaMproX446": T("旗舰：双 Z、双头 · 446 型处理器", "Top tier: dual Z, double nozzle · processor 446"),
}

START = {
    "title": T("VorLa 客户端", "VorLa Client"),
    "tagline": T("为你的 VorLa 主板设置参数、更新固件、查找问题", "Set up, update and look after your VorLa controller board"),
    "lead": T("本客户端配合 VorLa 系列的七块主板使用：VorLa R 用于 DLP 光固化（树脂）打印机，VorLa M 系列用于丝材打印机。"
              "它介绍每块主板，编辑主板的机器参数并导出为参数文件，提供各种屏幕尺寸的固件和屏幕界面，说明扩展模块，"
              "并收集了常见问题及解决方法。",
              "This client goes with the seven VorLa controller boards: VorLa R for DLP resin printers and the VorLa M family "
              "for filament printers. It introduces each board, edits the board's machine parameters and exports them as a "
              "parameter file, offers firmware and screen interfaces for every screen size, describes the expansion modules "
              "and collects known problems with their remedies."),
    "figure": T("客户端窗口：编号与下面的步骤对应。", "The client window; the numbers match the steps below."),
    "start_h": T("开始使用", "Getting started"),
    "steps": {
        "zh": [
            "<b>选择主板。</b>点击左上角的主板按钮（未选择时显示 %s），在列表中点击你的主板。窗口随即显示这块主板的介绍，"
            "按钮上显示主板名称。之后所有页面都针对这块主板。" % btn("zh", "board"),
            "<b>在左侧边栏选择需要的页面：</b><ul>"
            "<li>%s：主板的特点、接口、支持的屏幕和扩展模块。</li>"
            "<li>%s：主板的机器参数，分标签页列出，可直接修改。</li>"
            "<li>%s：选择屏幕尺寸，查看固件说明并获取固件文件。</li>"
            "<li>%s：选择屏幕尺寸，查看屏幕界面说明、界面图片并获取界面文件。</li>"
            "<li>%s：选择模块，查看模块的说明和接法。</li>"
            "<li>%s：常见问题的原因和解决方法。</li></ul>"
            % tuple(btn("zh", k) for k in ("intro", "params", "firmware", "ui", "modules", "problems")),
            "<b>修改并导出机器参数。</b>在 %s 页修改数值；勾选复选框可启用一条可选参数。完成后点击列表旁边的箭头按钮，"
            "选择保存位置，导出参数文件（.gcode）。" % btn("zh", "params"),
            "<b>拷贝到 U盘/SD卡。</b>把参数文件拷贝到 U盘或 SD 卡的根目录，插入主板后开机：主板读入参数文件，配置即完成。",
            "<b>切换语言。</b>主板按钮旁边的语言按钮可在中文和英文之间切换整个客户端，所选主板保持不变。",
            "<b>搜索问题。</b>先打开 %s 页，在右上角的搜索框（%s）输入关键词，例如“加热”或“U盘”，再点击放大镜。"
            "搜索从文本末尾向前查找，再次点击放大镜继续向前查找上一个结果。" % (btn("zh", "problems"), escape(BUTTONS["zh"]["search"])),
        ],
        "en": [
            "<b>Choose your board.</b> Click the board button at the top left (it reads %s until a board is chosen) and "
            "click your board in the list. Its introduction opens and the button shows the board's name. From then on "
            "every page is about this board." % btn("en", "board"),
            "<b>Pick the page you need in the side bar on the left:</b><ul>"
            "<li>%s: the board's features, connectors, screens and expansion modules.</li>"
            "<li>%s: the board's machine parameters, one tab per template, ready to edit.</li>"
            "<li>%s: choose your screen size, read the firmware notes and get the firmware file.</li>"
            "<li>%s: choose your screen size, read the screen-UI notes, see the screens and get the UI files.</li>"
            "<li>%s: choose a module and read what it does and how it connects.</li>"
            "<li>%s: known problems with their causes and remedies.</li></ul>"
            % tuple(btn("en", k) for k in ("intro", "params", "firmware", "ui", "modules", "problems")),
            "<b>Edit and export the machine parameters.</b> Change the values on the %s page; tick a check box to switch "
            "an optional parameter on. Then click the arrow button beside the list, choose where to save, and the "
            "parameter file (.gcode) is written." % btn("en", "params"),
            "<b>Copy it to a USB stick or SD card.</b> Put the parameter file in the top folder of a USB stick or SD card, "
            "insert it into the board and switch the printer on: the board reads the file and is configured.",
            "<b>Switch the language.</b> The language button beside the board button switches the whole client between "
            "Chinese and English; the chosen board stays chosen.",
            "<b>Search the problem cases.</b> Open the %s page first, type a word such as “heating” or “USB” into the "
            "search field at the top right and click the magnifier. The search runs from the end of the text towards the "
            "beginning; click the magnifier again for the next earlier match." % btn("en", "problems"),
        ],
    },
    "flow_h": T("参数文件从客户端到打印机", "The parameter file, from the client to the printer"),
    "flow_p": T("导出的参数文件是一段带 “;” 注释的 G 代码 M 指令文本，主板开机时从 U盘或 SD 卡读取它。"
                "被注释（未勾选）的参数不会生效；没有改动的参数保持模板中的数值。",
                "The exported parameter file is a text of G-code M commands with “;” comments, read by the board from the "
                "USB stick or SD card when it starts. Parameters that stay commented out (not ticked) have no effect; the "
                "others keep the template's values unless you changed them."),
    "flow_fig": T("编辑、导出、拷贝、开机。", "Edit, export, copy, switch on."),
    "boards_h": T("七块主板", "The seven boards"),
    "screens": T("屏幕：", "Screens: "),
    "links_h": T("上方的链接按钮", "The link buttons at the top"),
    "links_p": T("%s、%s 和 %s 在系统浏览器中打开官网、沃拉云和网上商店；%s 打开官网的更新页面，同时让客户端回到本页。"
                 % (btn("zh", "website"), btn("zh", "cloud"), btn("zh", "shop"), btn("zh", "update")),
                 "%s, %s and %s open the maker's web site, the cloud service and, in English, the help page in your web "
                 "browser; %s opens the web site as well and brings the client back to this page."
                 % (btn("en", "website"), btn("en", "cloud"), btn("en", "shop"), btn("en", "update"))),
    "sample": T("<b>示例文件：</b>这份文档中“主控固件”和“主控界面”页提供的文件都是示例（SAMPLE），只含一小段说明文字，"
                "用于试用客户端，不能写入主板。正式的固件和界面文件请从官网获取。",
                "<b>Sample files:</b> the files offered on the Firmware and Screen UI pages of this document set are SAMPLES: "
                "each holds a short text for trying the client and cannot be written to a board. Get the real firmware "
                "and screen files from the maker's web site."),
}


def start_page(lang):
    s = {k: (v[lang] if isinstance(v, dict) else v) for k, v in START.items()}
    cards = []
    for b in BOARDS:
        sizes = "、".join(b.sizes) if lang == "zh" else ", ".join(b.sizes)
        cards.append('<div class="card"><h3>%s</h3><p>%s</p><p>%s%s %s</p></div>'
                     % (escape(b.name), escape(BOARD_KIND[b.folder][lang]), s["screens"], sizes,
                        "英寸" if lang == "zh" else "inch"))
    steps = "\n".join("<li>%s</li>" % x for x in s["steps"])
    body = """
%(banner)s
<main>
<p class="lead">%(lead)s</p>
<figure><img src="assets/getting-started.svg" width="900" height="470" alt="%(figure)s"><figcaption>%(figure)s</figcaption></figure>
<h2>%(start_h)s</h2>
<ol class="steps">
%(steps)s
</ol>
<h2>%(flow_h)s</h2>
<p>%(flow_p)s</p>
<figure><img src="assets/parameter-flow.svg" width="900" height="200" alt="%(flow_fig)s"><figcaption>%(flow_fig)s</figcaption></figure>
<h2>%(boards_h)s</h2>
<div class="cards">
%(cards)s
</div>
<h2>%(links_h)s</h2>
<p>%(links_p)s</p>
<div class="note sample">%(sample)s</div>
</main>""" % dict(s, banner=banner("assets/logo.svg", s["title"], s["tagline"]), steps=steps, cards="\n".join(cards))
    return page(lang, s["title"], "assets/vorla.css", body, FOOTER[lang])

# ---------------------------------------------------------------- introduction pages

INTRO = {
    "title": T("%s 主控介绍", "%s introduction"),
    "figure": T("%s 正面图：接口名称与板上丝印一致，说明见下表。", "%s from above: the labels are those printed on the board; the table below explains them."),
    "svg_caption": T("%s 正面图（示意）", "%s, top view (schematic)"),
    "features_h": T("主要特点", "Main features"),
    "connectors_h": T("接口", "Connectors"),
    "conn_cols": T(("丝印", "接口", "用途"), ("Label", "Connector", "Use")),
    "screens_h": T("支持的屏幕", "Screens"),
    "screens_get": T("在 %s 和 %s 页按屏幕尺寸获取对应的文件。", "Get the files for your screen size on the %s and %s pages."),
    "modules_h": T("扩展模块", "Expansion modules"),
    "modules_p": T("在 %s 页可以打开每个模块的详细说明。", "The %s page opens each module's own page."),
    "mod_cols": T(("模块", "列表中的名称", "作用"), ("Module", "Entry in the list", "What it does")),
    "params_h": T("机器参数", "Machine parameters"),
    "params_p": T("修改后点击箭头按钮导出参数文件，拷贝到 %s 后插入主板并开机。",
                  "After editing, click the arrow button to export the parameter file, copy it to %s, insert it into the "
                  "board and switch on."),
    "medium": T("U盘/SD卡", "a USB stick or SD card"),
    "medium_R": T("U盘", "a USB stick"),
}

MODULE_NAMES = {
    "WIFI": T("WIFI 模块", "WIFI module"),
    "externalDrive": T("外接大功率驱动器", "External high-power motor driver"),
    "SD": T("SD 卡外接模块", "External SD card slot"),
    "USB": T("USB 外接模块", "External USB port"),
    "continue": T("断电续打模块", "Power-loss recovery module"),
    "Minicontinue": T("Mini 断电续打模块", "Mini power-loss recovery module"),
    "3in1out": T("三进一出模块", "3-in-1-out module"),
    "2E": T("双头模块", "Double-nozzle module"),
    "hotBed": T("外接大热床模块", "Heated-bed power expansion"),
    "2Z": T("双 Z 模块", "Dual-Z module"),
}


def _code(key):
    return key.split("@")[0]


def board_picture(b, lang):
    size, connectors = bt.layout_of(b.folder)
    drawn = [(_code(c), edge, kind, pins) for c, edge, kind, pins in connectors]
    chip = "CPU %s" % b.variant if b.variant else ("DLP" if b.group == "R" else "CPU")
    return assets.board_svg(size, drawn, chip, b.name, INTRO["svg_caption"][lang] % b.name)


def intro_page(b, lang):
    i = {k: v[lang] for k, v in INTRO.items()}
    text = bt.BOARD_TEXT[b.folder]
    _, connectors = bt.layout_of(b.folder)
    lead = "\n".join('<p class="lead">%s</p>' % escape(p) for p in text["lead"][lang])
    features = "\n".join("<li>%s</li>" % escape(f) for f in text["features"][lang])
    rows = []
    for key, _, _, _ in connectors:
        name, use = bt.CONNECTORS[key][lang]
        rows.append("<tr><td><code>%s</code></td><td>%s</td><td>%s</td></tr>" % (escape(_code(key)), escape(name), escape(use)))
    chips = "\n".join("<li>%s</li>" % escape(SIZE_NAMES[lang][s]) for s in b.sizes)
    mods = []
    pro = b.group in ("MPro", "MProX")
    for m in b.modules:
        caption = bt.LIST_CAPTIONS[b.group][m][0 if lang == "zh" else 1]
        desc = bt.MODULES["continue@pro" if (m == "continue" and pro) else m][lang]
        mods.append("<tr><td>%s</td><td><code>%s</code></td><td>%s</td></tr>"
                    % (escape(MODULE_NAMES[m][lang]), escape(caption), escape(desc)))
    templates = text.get("templates", bt.FILAMENT_TEMPLATES)[lang]
    medium = i["medium_R"] if b.folder == "VorLaR" else i["medium"]
    cols = lambda c: "<tr>%s</tr>" % "".join("<th>%s</th>" % escape(x) for x in c)
    body = """
%(banner)s
<main>
%(lead)s
<figure><img src="board.svg" alt="%(figure)s"><figcaption>%(figure)s</figcaption></figure>
<h2>%(features_h)s</h2>
<ul class="features">
%(features)s
</ul>
<h2>%(connectors_h)s</h2>
<table>
%(conn_head)s
%(rows)s
</table>
<h2>%(screens_h)s</h2>
<ul class="chips">
%(chips)s
</ul>
<p>%(screens)s</p>
<p>%(screens_get)s</p>
<h2>%(modules_h)s</h2>
<table>
%(mod_head)s
%(mods)s
</table>
<p>%(modules_p)s</p>
<h2>%(params_h)s</h2>
<p>%(templates)s</p>
<p>%(params_p)s</p>
</main>""" % dict(
        i, banner=banner("../../assets/logo.svg", b.name, text["tagline"][lang]), lead=lead,
        figure=escape(i["figure"] % b.name), features=features, conn_head=cols(i["conn_cols"]), rows="\n".join(rows),
        chips=chips, screens=escape(text["screens"][lang]),
        screens_get=i["screens_get"] % (btn(lang, "firmware"), btn(lang, "ui")),
        mod_head=cols(i["mod_cols"]), mods="\n".join(mods), modules_p=i["modules_p"] % btn(lang, "modules"),
        templates=escape(templates), params_p=escape(i["params_p"] % medium))
    return page(lang, i["title"] % b.name, "../../assets/vorla.css", body, FOOTER[lang])


def main():
    for lang in LANGS:
        write_text(lang, "assets/vorla.css", assets.CSS)
        write_text(lang, "assets/logo.svg", assets.logo_svg())
        write_text(lang, "assets/getting-started.svg", assets.getting_started_svg(PICTURE_TEXT[lang]))
        write_text(lang, "assets/parameter-flow.svg", assets.parameter_flow_svg(PICTURE_TEXT[lang]))
        write_text(lang, "mainInfo.htm", start_page(lang))
        for b in BOARDS:
            write_text(lang, b.folder + "/presentation/controlInfo.htm", intro_page(b, lang))
            write_text(lang, b.folder + "/presentation/board.svg", board_picture(b, lang))


if __name__ == "__main__":
    main()
