#!/usr/bin/env python3
"""Write the firmware / screen-UI notes and the sample package folders, both languages.

    python3 data/tools/gennotes.py

Per board: firmware/info.txt, firmware/<size>/sample-firmware-<board>-<size>.bin,
UI/info.txt, UI/<size>/sample-ui-<board>-<size>.zpf (or, for boards with three
interface styles, UI/<size>/<style>/sample-ui-<board>-<style>-<size>.zpf), and
UI/7.0-10.1/info.txt for the boards with a large-screen size. The notes are
simple rich text that the client's notes browser shows as HTML.
"""

import sys
from html import escape

sys.dont_write_bytecode = True  # no caches beside the committed tree

from treeio import BOARDS, LANGS, NOTES_ONLY_SIZE, SIZE_NAMES, UI_STYLES, write_text  # noqa: E402


def T(zh, en):
    return {"zh": zh, "en": en}


# Firmware version per board; the pro boards share one release line per tier.
FIRMWARE_VERSION = {
    "VorLaR": "V3.0.8", "VorLaM": "V5.1.4", "VorLaMlite": "V5.1.4",
    "VorLaMpro407": "V6.0.2", "VorLaMpro446": "V6.0.2",
    "VorLaMproX407": "V6.2.0", "VorLaMproX446": "V6.2.0",
}
UI_VERSION = {
    "VorLaR": "V2.3", "VorLaM": "V4.6", "VorLaMlite": "V4.6",
    "VorLaMpro407": "V5.0", "VorLaMpro446": "V5.0",
    "VorLaMproX407": "V5.0", "VorLaMproX446": "V5.0",
}

STYLE_NAMES = {"zh": {"Tradition": "经典", "Colourful": "多彩", "Blue": "蓝色"},
               "en": {"Tradition": "Tradition", "Colourful": "Colourful", "Blue": "Blue"}}


def firmware_file(b, size):
    return "sample-firmware-%s-%s.bin" % (b.folder, size)


def ui_file(b, size, style=None):
    if style:
        return "sample-ui-%s-%s-%s.zpf" % (b.folder, style, size)
    return "sample-ui-%s-%s.zpf" % (b.folder, size)


def medium(b, lang):
    if b.group == "R":
        return T("U盘", "USB stick")[lang]
    return T("SD卡", "SD card")[lang]


def slot(b, lang):
    if b.group == "R":
        return T("主板的 USB 接口", "the board's USB port")[lang]
    return T("主板的 TF 卡座", "the board's TF card slot")[lang]


SAMPLE_NOTE = T("<p><b>示例文件（SAMPLE）：</b>本页提供的文件只是示例，每个文件只含一小段说明文字，用于试用客户端的“获取文件”功能，"
                "不能写入主板。正式文件请从官网下载。</p>",
                "<p><b>SAMPLE files:</b> the files offered on this page are samples. Each holds a short text for trying the "
                "client's get buttons and cannot be written to a board. Download the real files from the maker's web site.</p>")


def rich(title, parts):
    return "<html><body>\n<h3>%s</h3>\n%s\n</body></html>\n" % (escape(title), "\n".join(parts))


def steps(items):
    return "<ol>\n%s\n</ol>" % "\n".join("<li>%s</li>" % i for i in items)


def size_list(lang, rows):
    sep = "：" if lang == "zh" else ": "
    return "<ul>\n%s\n</ul>" % "\n".join("<li><b>%s</b>%s%s</li>" % (escape(SIZE_NAMES[lang][s]), sep, r) for s, r in rows)


def firmware_notes(b, lang):
    v = FIRMWARE_VERSION[b.folder]
    intro = (T("<p>固件是主板自身运行的程序。当前版本：<b>%s</b>（示例）。固件按屏幕尺寸分开，因为每种屏幕的显示驱动不同："
               "请在左侧列表中选择与你的屏幕相同的尺寸，再点击“获取文件”按钮保存固件。</p>",
               "<p>The firmware is the program the board itself runs. Current version: <b>%s</b> (sample). There is one "
               "firmware per screen size, because each screen needs its own display driver: choose the size of your screen "
               "in the list on the left, then click the get button to save the firmware.</p>")[lang] % v)
    rows = []
    for s in b.sizes:
        extra = ""
        if s == "4.3-5.0":
            extra = T("，同一个固件用于 4.3 英寸和 5.0 英寸屏幕", "; one firmware drives both the 4.3 and the 5.0-inch screen")[lang]
        if s == NOTES_ONLY_SIZE:
            extra = T("，用于接在 SCREEN 接口上的串口大屏", "; for the serial screens on the SCREEN port")[lang]
        rows.append((s, firmware_file(b, s) + extra))
    how = steps([
        T("把%s格式化为 FAT32（容量不超过 32 GB）。", "Format the %s as FAT32 (32 GB or less).")[lang] % medium(b, lang),
        T("把获取的 .bin 文件拷贝到根目录，根目录中只放一个固件文件。",
          "Copy the .bin file you got into its top folder; keep only one firmware file there.")[lang],
        T("关闭打印机电源，把%s插入%s。", "Switch the printer off and insert the %s into %s.")[lang] % (medium(b, lang), slot(b, lang)),
        T("打开电源：屏幕显示更新进度，约 30 秒。更新期间不要断电。",
          "Switch on: the screen shows the update progress for about 30 seconds. Do not switch off meanwhile.")[lang],
        T("主板自动重启并运行新固件；在屏幕的“关于”页核对版本号。主板会跳过与当前版本相同的固件，可以之后再删除该文件。",
          "The board restarts with the new firmware; check the version on the screen's About page. The board skips a file "
          "that holds the version it already runs, so you may remove the file later.")[lang],
    ])
    usb = T("<p>装有 USB 外接模块时，也可以用插在外接 USB 口上的 U盘，步骤相同。</p>",
            "<p>With the external USB port module fitted, a USB stick in that port works the same way.</p>")[lang]
    keep = T("<p>更新固件不会清除机器参数。如果新版本说明中提到参数默认值有变化，请在“参数设置”页重新导出参数文件并拷贝到主板。</p>",
             "<p>A firmware update keeps the machine parameters. If the release notes of a new version mention changed "
             "defaults, export the parameter file again on the Machine Parameters page and copy it to the board.</p>")[lang]
    parts = [SAMPLE_NOTE[lang], intro, size_list(lang, rows),
             "<p><b>%s</b></p>" % T("更新步骤（所有屏幕尺寸相同）：", "How to update (the same for every screen size):")[lang],
             how]
    if b.group != "R":
        parts.append(usb)
    parts.append(keep)
    if b.variant:
        parts.append(T("<p><b>注意：</b>本主板使用 %s 型处理器，只能写入本页的固件；407 型和 446 型主板的固件不能互换。</p>",
                       "<p><b>Note:</b> this board carries processor variant %s and takes only the firmware of this page; "
                       "firmware of the 407 and 446 boards is not interchangeable.</p>")[lang] % b.variant)
    title = T("%s 主控固件", "%s firmware")[lang] % b.name
    return rich(title, parts)


def ui_notes(b, lang):
    v = UI_VERSION[b.folder]
    intro = T("<p>屏幕界面（UI）是触摸屏上显示的图标、文字和页面。当前版本：<b>%s</b>（示例）。请选择与你的屏幕相同的尺寸；"
              "下方的图片是界面的样子。</p>",
              "<p>The screen UI is the set of icons, texts and pages the touch screen shows. Current version: <b>%s</b> "
              "(sample). Choose the size of your screen; the picture below shows the interface.</p>")[lang] % v
    if b.ui_styles:
        styles = T("<p>每种尺寸有三种风格，图片下方的三个“获取文件”按钮从左到右依次是：经典（Tradition）、多彩（Colourful）、"
                   "蓝色（Blue）。只需获取一种风格。</p>",
                   "<p>Every size comes in three styles; the three get buttons under the picture are, from left to right, "
                   "Tradition, Colourful and Blue. You need only one style.</p>")[lang]
        sizes = T("、", ", ")[lang].join(SIZE_NAMES[lang][s] for s in b.ui_sizes)
        files = T("<p>尺寸：%s。每种风格是一个 .zpf 文件。</p>", "<p>Sizes: %s. Each style is one .zpf file.</p>")[lang] % sizes
    else:
        styles = T("<p>点击图片下方的“获取文件”按钮保存界面文件。</p>",
                   "<p>Click the get button under the picture to save the UI file.</p>")[lang]
        files = size_list(lang, [(s, ui_file(b, s)) for s in b.ui_sizes])
    how = steps([
        T("把获取的 .zpf 文件拷贝到%s的根目录（FAT32 格式）。", "Copy the .zpf file you got into the top folder of the %s (FAT32).")[lang]
        % medium(b, lang),
        T("关闭电源，把%s插入%s，再打开电源。", "Switch off, insert the %s into %s and switch on again.")[lang] % (medium(b, lang), slot(b, lang)),
        T("主板把界面写入屏幕，屏幕显示进度条，约 1 分钟，期间不要断电。",
          "The board loads the interface into the screen while a progress bar runs, about one minute; do not switch off.")[lang],
        T("屏幕重新启动并显示新界面。之后删除卡中的 .zpf 文件，否则每次开机都会重新写入。",
          "The screen restarts with the new interface. Then remove the .zpf file from the card, or it is loaded again at "
          "every start.")[lang],
    ])
    parts = [SAMPLE_NOTE[lang], intro, styles, files,
             "<p><b>%s</b></p>" % T("更新步骤：", "How to update:")[lang], how]
    if b.has_notes_only_size:
        parts.append(T("<p>7.0–10.1 英寸大屏的界面由屏幕自带，请在列表中选择该尺寸查看说明。</p>",
                       "<p>The 7.0–10.1-inch screens bring their interface with them; choose that size in the list for "
                       "its notes.</p>")[lang])
    if b.group in ("M", "MLite"):
        parts.append(T("<p>界面版本须与固件版本配套：更新固件后如屏幕显示异常，请同时更新界面。</p>",
                       "<p>Interface and firmware go together: if the screen looks wrong after a firmware update, update the "
                       "interface as well.</p>")[lang])
    return rich(T("%s 主控界面", "%s screen UI")[lang] % b.name, parts)


def large_screen_notes(b, lang):
    parts = [
        T("<p>7.0–10.1 英寸大屏是自带处理器的串口屏，界面在屏幕出厂时已经装好，不经过主板更新，所以这个尺寸<b>没有可获取的文件</b>。"
          "（本页其他尺寸提供的文件均为示例 SAMPLE。）</p>",
          "<p>The 7.0–10.1-inch screens are serial screens with a processor of their own. Their interface is installed "
          "in the screen at the factory and is not updated through the board, so this size has <b>no files to get</b>. "
          "(The files offered for the other sizes on this page are SAMPLES.)</p>")[lang],
        "<p><b>%s</b></p>" % T("连接：", "Connecting:")[lang],
        steps([
            T("用四线串口线（5 V、GND、TX、RX）把屏幕接到主板的 SCREEN 接口，不要接在 LCD 接口上。",
              "Connect the screen to the board's SCREEN port with the four-wire serial cable (5 V, GND, TX, RX), not to "
              "the LCD connector.")[lang],
            T("在“主控固件”页获取 7.0-10.1 英寸屏幕的固件并写入主板。",
              "Get the firmware for the 7.0-10.1-inch screen on the Firmware page and write it to the board.")[lang],
            T("开机后主板自动识别大屏；如屏幕停在启动画面，检查 TX、RX 是否接反。",
              "At power-on the board finds the screen by itself; if the screen stays on its start picture, check that TX "
              "and RX are not swapped.")[lang],
        ]),
        T("<p>屏幕厂家发布的界面更新请按屏幕自带的说明操作（通常通过屏幕背面的卡槽）。</p>",
          "<p>Interface updates published by the screen's maker follow the screen's own instructions (usually through a "
          "card slot on its back).</p>")[lang],
    ]
    return rich(T("%s：7.0–10.1 英寸大屏界面", "%s: interface of the 7.0–10.1-inch screens")[lang] % b.name, parts)


def sample_file(b, lang, what, size, style=None):
    lines = [
        T("VorLa 示例文件（SAMPLE）—— 不是真正的%s。", "VorLa SAMPLE file - not a real %s.")[lang]
        % (T("固件", "firmware")[lang] if what == "firmware" else T("屏幕界面", "screen interface")[lang]),
        T("主板：%s（%s）", "Board: %s (%s)")[lang] % (b.name, b.folder),
        T("屏幕：%s", "Screen: %s")[lang] % SIZE_NAMES[lang][size],
    ]
    if style:
        lines.append(T("风格：%s（%s）", "Style: %s (%s)")[lang] % (STYLE_NAMES[lang][style], style))
    lines += [
        T("本文件只用来演示客户端如何从文档目录中获取文件。", "This file only shows how the client copies files out of its document tree.")[lang],
        T("请勿写入主板：文件中只有这段文字。", "Do not write it to a board: it holds this text and nothing else.")[lang],
    ]
    return "\n".join(lines) + "\n"


def main():
    for lang in LANGS:
        for b in BOARDS:
            write_text(lang, b.folder + "/firmware/info.txt", firmware_notes(b, lang))
            write_text(lang, b.folder + "/UI/info.txt", ui_notes(b, lang))
            for s in b.sizes:
                write_text(lang, "%s/firmware/%s/%s" % (b.folder, s, firmware_file(b, s)), sample_file(b, lang, "firmware", s))
            for s in b.ui_sizes:
                if b.ui_styles:
                    for st in UI_STYLES:
                        write_text(lang, "%s/UI/%s/%s/%s" % (b.folder, s, st, ui_file(b, s, st)),
                                   sample_file(b, lang, "ui", s, st))
                else:
                    write_text(lang, "%s/UI/%s/%s" % (b.folder, s, ui_file(b, s)), sample_file(b, lang, "ui", s))
            if b.has_notes_only_size:
                write_text(lang, "%s/UI/%s/info.txt" % (b.folder, NOTES_ONLY_SIZE), large_screen_notes(b, lang))


if __name__ == "__main__":
    main()
