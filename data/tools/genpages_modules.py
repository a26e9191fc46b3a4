#!/usr/bin/env python3
"""Writes the expansion-module pages and their wiring pictures, both languages.

    python3 data/tools/genpages_modules.py

For every board and every module folder of its module list it writes
<folder>/model/<module>/info.htm and wiring.svg under data/vorla/chinese/ and
data/vorla/english/. The parameters a page names come from the record table
of gentemplates.py, so a page quotes its board's templates exactly; the
connector names come from the board drawings of boardtext.py.
"""

import re
from html import escape

import boardtext as bt
import gentemplates as gt
import genpages
from treeio import BOARDS, LANGS, write_text
from wiring import Block, Pin, Wire, svg


def T(zh, en):
    return {"zh": zh, "en": en}


TAB_TITLES = {
    gt.DLP: T("DLP机器完整参数_V3.0.8", "DLP_V3.0.8"),
    gt.XYZ: T("XYZ及HBOT及Ultimaker及CoreXY", "XYZ/HBOT/Ultimaker/CoreXY"),
    gt.DELTA: T("Delta及Kossel", "Delta/Kossel"),
}

WORDS = {
    "psu": T("直流电源", "DC power supply"),
    "power_in": T("电源输入", "power in"),
    "outputs": T("输出", "outputs"),
    "motor": T("电机", "motor"),
}


def word(key, lang):
    return WORDS[key][lang]


# ------------------------------------------------------------ wiring pictures

def board_block(board, lang, col, top, groups):
    """The board as a block: one heading per connector, then its pins.

    Every connector must be one the board drawing shows, with as many wires
    as it has pins there."""
    _, connectors = bt.layout_of(board.folder)
    pins_of = {key: pins for key, _, _, pins in connectors}
    rows = []
    for key, pins in groups:
        if key not in pins_of:
            raise ValueError(f"{board.folder} has no connector {key}")
        if sum(p.count for p in pins) != pins_of[key]:
            raise ValueError(f"{board.folder} {key}: {pins_of[key]} pins on the board drawing")
        rows.append("%s  %s" % (key.split("@")[0], bt.CONNECTORS[key][lang][0]))
        rows += pins
    return Block("board", board.name, col, top, rows, "#ffffff")


def R(key, label=None, count=1):
    return Pin(key, label or key, "R", count)


def L(key, label=None, count=1):
    return Pin(key, label or key, "L", count)


def psu_block(lang, col, top):
    return Block("psu", word("psu", lang), col, top, [R("V+"), R("V-")], "#fdecea")


def straight(a, b, keys, kinds):
    return [Wire((a, k), (b, k), kinds.get(k, "signal")) for k in keys]


SUPPLY = {"5V": "power", "3V3": "power", "V+": "power", "GND": "ground", "V-": "ground"}


def wiring_spi(board, lang, module_title):
    keys = ["5V", "GND", "SCK", "MISO", "MOSI", "CS"]
    blocks = [board_block(board, lang, 0, 50, [("EXP", [R(k) for k in keys])]),
              Block("module", module_title, 1, 50 + 24, [L(k) for k in keys])]
    return blocks, straight("board", "module", keys, SUPPLY)


def wiring_wifi(board, lang, module_title):
    blocks = [board_block(board, lang, 0, 50, [("WIFI", [R("5V"), R("GND"), R("TX"), R("RX")])]),
              Block("module", module_title, 1, 50 + 24, [L("5V"), L("GND"), L("RX"), L("TX")])]
    wires = [Wire(("board", "5V"), ("module", "5V"), "power"),
             Wire(("board", "GND"), ("module", "GND"), "ground"),
             Wire(("board", "TX"), ("module", "RX")),
             Wire(("board", "RX"), ("module", "TX"))]
    return blocks, wires


def wiring_continue(board, lang, module_title):
    module = Block("module", module_title, 1, 50,
                   [L("IN+"), L("IN-"), R("OUT+"), R("OUT-"), "PWC", R("5V"), R("GND"), R("DET")])
    board_b = board_block(board, lang, 2, 50 + 24, [("DC IN", [L("V+"), L("V-")]),
                                                   ("PWC", [L("5V"), L("GND"), L("DET")])])
    wires = [Wire(("psu", "V+"), ("module", "IN+"), "power"), Wire(("psu", "V-"), ("module", "IN-"), "ground"),
             Wire(("module", "OUT+"), ("board", "V+"), "power"), Wire(("module", "OUT-"), ("board", "V-"), "ground"),
             Wire(("module", "5V"), ("board", "5V"), "power"), Wire(("module", "GND"), ("board", "GND"), "ground"),
             Wire(("module", "DET"), ("board", "DET"))]
    return [psu_block(lang, 0, 50), module, board_b], wires


def wiring_minicontinue(board, lang, module_title):
    board_b = board_block(board, lang, 2, 50 - 24 + 24, [("DC IN", [L("V+"), L("V-")]),
                                                        ("PWC", [L("5V"), L("GND"), L("DET")])])
    module = Block("module", module_title, 1, 50 + 24 + 110, [L("IN+"), L("IN-"), R("5V"), R("GND"), R("DET")])
    wires = [Wire(("psu", "V+"), ("board", "V+"), "power"), Wire(("psu", "V-"), ("board", "V-"), "ground"),
             Wire(("psu", "V+"), ("module", "IN+"), "power"), Wire(("psu", "V-"), ("module", "IN-"), "ground"),
             Wire(("module", "5V"), ("board", "5V"), "power"), Wire(("module", "GND"), ("board", "GND"), "ground"),
             Wire(("module", "DET"), ("board", "DET"))]
    return [psu_block(lang, 0, 50 + 24), module, board_b], wires


def wiring_3in1out(board, lang, module_title):
    t = {"zh": ("送料电机1", "送料电机2", "送料电机3"), "en": ("feeder 1", "feeder 2", "feeder 3")}[lang]
    exp = ["GND", "STEP2", "DIR2", "EN", "STEP3", "DIR3"]
    board_b = board_block(board, lang, 0, 50, [("E1", [R("E1", "E1", 4)]), ("E-EXP", [R(k) for k in exp])])
    module = Block("module", module_title, 1, 150,
                   ["E-EXP"] + [L(k) for k in exp] + [word("power_in", lang), L("IN+"), L("IN-"),
                                                      word("outputs", lang), R("M2", "M2", 4), R("M3", "M3", 4)])
    feeders = [Block("f1", t[0], 2, 50, [L("m", word("motor", lang), 4)]),
               Block("f2", t[1], 2, 150 + 30 + 24 * 10 - 40, [L("m", word("motor", lang), 4)]),
               Block("f3", t[2], 2, 150 + 30 + 24 * 10 + 40, [L("m", word("motor", lang), 4)])]
    wires = ([Wire(("board", "E1"), ("f1", "m"), "motor")]
             + straight("board", "module", exp, SUPPLY)
             + [Wire(("psu", "V+"), ("module", "IN+"), "power"), Wire(("psu", "V-"), ("module", "IN-"), "ground"),
                Wire(("module", "M2"), ("f2", "m"), "motor"), Wire(("module", "M3"), ("f3", "m"), "motor")])
    return [board_b, psu_block(lang, 0, 330), module] + feeders, wires


def wiring_2e(board, lang, module_title):
    header = "E-EXP" if board.group == "M" else "E2-MOD"
    exp = ["GND", "STEP", "DIR", "EN", "HEAT", "TEMP"]
    t = {"zh": ("第二挤出电机", "第二喷头", "加热棒", "热敏电阻"),
         "en": ("second extruder", "second hotend", "heater", "thermistor")}[lang]
    board_b = board_block(board, lang, 0, 50, [(header, [R(k) for k in exp])])
    module = Block("module", module_title, 1, 50,
                   [header] + [L(k) for k in exp] + [word("power_in", lang), L("IN+"), L("IN-"),
                                                     word("outputs", lang), R("E2", "E2", 4), R("HE2", "HE2", 2),
                                                     R("TH2", "TH2", 2)])
    extruder = Block("motor", t[0], 2, 50 + 30 + 24 * 10 - 30, [L("m", word("motor", lang), 4)])
    hotend = Block("hotend", t[1], 2, 50 + 30 + 24 * 10 + 40, [L("heat", t[2], 2), L("temp", t[3], 2)])
    wires = (straight("board", "module", exp, SUPPLY)
             + [Wire(("psu", "V+"), ("module", "IN+"), "power"), Wire(("psu", "V-"), ("module", "IN-"), "ground"),
                Wire(("module", "E2"), ("motor", "m"), "motor"), Wire(("module", "HE2"), ("hotend", "heat"), "power"),
                Wire(("module", "TH2"), ("hotend", "temp"), "sensor")])
    return [board_b, psu_block(lang, 0, 50 + 30 + 24 * 6 + 40), module, extruder, hotend], wires


def wiring_hotbed(board, lang, module_title):
    t = {"zh": ("热床", "热敏电阻"), "en": ("heated bed", "thermistor")}[lang]
    top = 50
    module = Block("module", module_title, 1, top,
                   [L("PWR+"), L("PWR-"), L("SIG"), L("GND"), R("BED+"), R("BED-")])
    bed = Block("bed", t[0], 2, top + 4 * 24, [L("BED+"), L("BED-"), t[1], L("TB", "TB", 2)], "#fff4e5")
    board_b = board_block(board, lang, 0, top + 110, [("HB-EXT", [R("SIG"), R("GND")]), ("TB", [R("TB", "TB", 2)])])
    wires = [Wire(("psu", "V+"), ("module", "PWR+"), "power"), Wire(("psu", "V-"), ("module", "PWR-"), "ground"),
             Wire(("board", "SIG"), ("module", "SIG")), Wire(("board", "GND"), ("module", "GND"), "ground"),
             Wire(("module", "BED+"), ("bed", "BED+"), "power"), Wire(("module", "BED-"), ("bed", "BED-"), "ground"),
             Wire(("board", "TB"), ("bed", "TB"), "sensor")]
    return [psu_block(lang, 0, top), module, bed, board_b], wires


def wiring_external_drive(board, lang, module_title):
    key = "DRV-EXT@R" if board.group == "R" else "DRV-EXT"
    board_b = board_block(board, lang, 0, 50, [(key, [R("5V"), R("STEP"), R("DIR"), R("EN")])])
    phases = ["A+", "A-", "B+", "B-"]
    driver = Block("driver", module_title, 1, 50,
                   [L("PUL+"), L("PUL-"), L("DIR+"), L("DIR-"), L("ENA+"), L("ENA-"), word("motor", lang)]
                   + [R(p) for p in phases] + [word("power_in", lang), L("V+"), L("V-")])
    motor = Block("motor", word("motor", lang), 2, 50 + 6 * 24, [L(p) for p in phases], "#fff4e5")
    wires = [Wire(("board", "5V"), ("driver", k), "power") for k in ("PUL+", "DIR+", "ENA+")]
    wires += [Wire(("board", "STEP"), ("driver", "PUL-")), Wire(("board", "DIR"), ("driver", "DIR-")),
              Wire(("board", "EN"), ("driver", "ENA-"))]
    wires += straight("driver", "motor", phases, {})
    wires += [Wire(("psu", "V+"), ("driver", "V+"), "power"), Wire(("psu", "V-"), ("driver", "V-"), "ground")]
    return [board_b, psu_block(lang, 0, 50 + 30 + 4 * 24 + 150), driver, motor], wires


def wiring_2z(board, lang, module_title):
    t = {"zh": ("Z电机（左）", "Z2电机（右）", "Z限位开关", "Z2限位开关", "限位"),
         "en": ("Z motor (left)", "Z2 motor (right)", "Z end stop", "Z2 end stop", "switch")}[lang]
    motor = word("motor", lang)
    if board.group == "MProX":
        board_b = board_block(board, lang, 0, 50, [("Z1", [R("Z1", "Z1", 4)]), ("Z2", [R("Z2", "Z2", 4)]),
                                                  ("Z-", [R("Z-", "Z-", 3)]), ("Z+", [R("Z+", "Z+", 3)])])
        parts = [Block("zm", t[0], 1, 50, [L("m", motor, 4)], "#fff4e5"),
                 Block("z2m", t[1], 1, 120, [L("m", motor, 4)], "#fff4e5"),
                 Block("zs", t[2], 1, 190, [L("s", t[4], 3)], "#fff4e5"),
                 Block("z2s", t[3], 1, 260, [L("s", t[4], 3)], "#fff4e5")]
        wires = [Wire(("board", "Z1"), ("zm", "m"), "motor"), Wire(("board", "Z2"), ("z2m", "m"), "motor"),
                 Wire(("board", "Z-"), ("zs", "s"), "sensor"), Wire(("board", "Z+"), ("z2s", "s"), "sensor")]
        return [board_b] + parts, wires
    mod = ["5V", "GND", "STEP", "DIR", "EN", "STOP"]
    board_b = board_block(board, lang, 0, 50, [("Z", [R("Z", "Z", 4)]), ("Z-", [R("Z-", "Z-", 3)]),
                                              ("Z2-MOD", [R(k) for k in mod])])
    module = Block("module", module_title, 1, 190,
                   ["Z2-MOD"] + [L(k) for k in mod] + [word("power_in", lang), L("IN+"), L("IN-"),
                                                       word("outputs", lang), R("M", "Z2", 4), R("S", "Z2-", 3)])
    parts = [Block("zm", t[0], 2, 40, [L("m", motor, 4)], "#fff4e5"),
             Block("zs", t[2], 2, 110, [L("s", t[4], 3)], "#fff4e5"),
             Block("z2m", t[1], 2, 190 + 30 + 24 * 10 - 30, [L("m", motor, 4)], "#fff4e5"),
             Block("z2s", t[3], 2, 190 + 30 + 24 * 10 + 40, [L("s", t[4], 3)], "#fff4e5")]
    wires = ([Wire(("board", "Z"), ("zm", "m"), "motor"), Wire(("board", "Z-"), ("zs", "s"), "sensor")]
             + straight("board", "module", mod, SUPPLY)
             + [Wire(("psu", "V+"), ("module", "IN+"), "power"), Wire(("psu", "V-"), ("module", "IN-"), "ground"),
                Wire(("module", "M"), ("z2m", "m"), "motor"), Wire(("module", "S"), ("z2s", "s"), "sensor")])
    return [board_b, psu_block(lang, 0, 50 + 30 + 24 * 11 + 30), module] + parts, wires


WIRING = {
    "SD": wiring_spi, "USB": wiring_spi, "WIFI": wiring_wifi, "continue": wiring_continue,
    "Minicontinue": wiring_minicontinue, "3in1out": wiring_3in1out, "2E": wiring_2e, "hotBed": wiring_hotbed,
    "externalDrive": wiring_external_drive, "2Z": wiring_2z,
}

LEGEND = T("红线：电源正；黑线：地；灰色粗线：电机线（4芯）；粗线表示多芯线缆",
           "Red: supply +; black: ground; thick grey: motor cable (4 wires); a thick line is a multi-wire cable")


# ------------------------------------------------------------ page texts
# A text may name a parameter as {M4872}: the page shows the head exactly as
# the board's templates have it, and the build fails if they do not have it.

def pro(board):
    return board.group in ("MPro", "MProX")


def texts(module, board):
    """What the module does, how to connect it and what to watch, for one board."""
    is_r = board.group == "R"
    if module in ("SD", "USB"):
        what = {
            "SD": T("SD卡外接模块把读卡槽引到打印机面板上，不用打开机箱就能插拔存储卡。它接在主板的EXP扩展接口上，"
                    "打印文件和参数文件照常从卡上读取。",
                    "The SD card slot module brings a card slot to the printer's front panel, so cards go in and out "
                    "without opening the case. It plugs into the board's EXP header; print files and the parameter file "
                    "are read from the card as usual."),
            "USB": T("USB外接模块在打印机面板上提供一个U盘接口，可以直接从U盘打印、读入参数文件。"
                     "它同样接在主板的EXP扩展接口上。",
                     "The external USB module puts a USB stick port on the printer's front panel: print straight from a "
                     "stick and read the parameter file from it. It too plugs into the board's EXP header."),
        }[module]
        steps = [T("用模块附带的6芯排线连接主板EXP接口与模块，两端的5V脚（排线红边）要对齐。",
                   "Join the board's EXP header to the module with the 6-wire ribbon cable that comes with it; the 5V "
                   "pin (red edge of the cable) lines up at both ends."),
                 T("把模块固定在面板开孔处，接口朝外。", "Fix the module in the panel cut-out, its socket facing out.")]
        notes = [T("SD卡外接模块与USB外接模块共用EXP接口，一次只能接其中一个。",
                   "The SD card slot module and the USB module share the EXP header: fit one of them at a time.")]
        if module == "SD":
            notes.append(T("排线长于20厘米时，把{M4882}设为1，以半速读卡。",
                           "With a cable longer than 20 cm set {M4882} to 1, so the card is read at half speed."))
            notes.append(T("第一次打开这些参数时，参数文件要从主板自带的TF卡座打印。",
                           "The first time you switch these parameters on, print the parameter file from the board's "
                           "own TF slot."))
        return what, steps, notes
    if module == "WIFI":
        what = T("WIFI模块让打印机接入无线网络：从电脑或手机发送打印文件、查看打印进度，并可连接沃拉云。",
                 "The WIFI module puts the printer on a wireless network: send print files from a computer or phone, "
                 "follow the print and connect to VorLaCloud.")
        steps = [T("把模块插到主板的WIFI接口上（4针：5V、GND、TX、RX），天线朝外、远离电机线。",
                   "Plug the module into the board's WIFI header (4 pins: 5V, GND, TX, RX), antenna facing out and away "
                   "from motor cables."),
                 T("主板TX接模块RX，主板RX接模块TX；模块附带的线已经交叉好。",
                   "The board's TX goes to the module's RX and its RX to the module's TX; the cable that comes with the "
                   "module is crossed already.")]
        notes = [T("{M4871}为1时主板自建热点：用手机连接名为{M4872}所设名称的网络，密码为{M4873}所设密码。"
                   "设为0时主板接入这两个参数所指的已有网络。",
                   "With {M4871} at 1 the board opens its own network: join the network named in {M4872} with the "
                   "password in {M4873}. At 0 the board joins the existing network those two name.")]
        return what, steps, notes
    if module == "continue":
        what = T("断电续打模块接在电源与主板之间。停电时它立即通知主板，并用自身储能让主板继续工作片刻："
                 "主板记下打印位置、抬起喷头；来电后从断点继续打印。",
                 "The power-loss recovery module sits between the power supply and the board. When the power fails it "
                 "tells the board at once and keeps it running for a moment from its own store of energy: the board "
                 "records the print position and lifts the nozzle, and when the power returns the print goes on from "
                 "there.")
        if pro(board):
            what = T("大型断电续打模块接在电源与主板之间，储能足以支撑大尺寸机器：停电时主板记下打印位置、"
                     "抬起喷头并关闭加热；来电后从断点继续打印。",
                     "The large power-loss recovery module sits between the power supply and the board and stores "
                     "enough energy for a large printer: when the power fails the board records the print position, "
                     "lifts the nozzle and switches the heaters off; when it returns the print goes on from there.")
        steps = [T("电源的V+、V-接模块IN+、IN-。", "Wire the power supply's V+ and V- to the module's IN+ and IN-."),
                 T("模块OUT+、OUT-接主板DC IN的+、-。", "Wire the module's OUT+ and OUT- to the board's DC IN + and -."),
                 T("用3芯线连接模块的5V、GND、DET与主板PWC接口。",
                   "Join the module's 5V, GND and DET to the board's PWC header with the 3-wire cable.")]
        notes = [T("模块的电压（12 V或24 V）须与电源一致，额定电流不小于整机电流。",
                   "The module must match the supply voltage (12 V or 24 V) and be rated for the printer's full "
                   "current."),
                 T("{M4813}为0时，来电后屏幕询问是否续打；为1时直接续打。",
                   "With {M4813} at 0 the screen asks whether to resume when the power returns; at 1 the print resumes "
                   "at once.")]
        if pro(board):
            notes.append(T("本主板也可改用小巧的Mini断电续打模块，两者共用PWC接口，只能接一个。",
                           "This board can take the small Mini power-loss module instead; both use the PWC header, so "
                           "fit one of them."))
        return what, steps, notes
    if module == "Minicontinue":
        what = T("Mini断电续打模块体积小，并接在电源输出上，只负责检测停电：停电瞬间，主板在模块电容维持的"
                 "时间（{M4816}）内保存打印位置。它不能抬起喷头；来电后可从断点继续打印。",
                 "The Mini power-loss module is small and sits across the power supply output; it only detects the "
                 "failure. At that moment the board saves the print position while the module's capacitors keep it "
                 "powered (the time in {M4816}). It cannot lift the nozzle; when the power returns the print can go on "
                 "from the saved point.")
        steps = [T("电源照常接主板DC IN；再从电源端子引两根线到模块IN+、IN-。",
                   "The power supply stays wired to the board's DC IN; run two more wires from the supply terminals to "
                   "the module's IN+ and IN-."),
                 T("用3芯线连接模块的5V、GND、DET与主板PWC接口。",
                   "Join the module's 5V, GND and DET to the board's PWC header with the 3-wire cable.")]
        notes = [T("Mini模块与大型断电续打模块共用PWC接口，只能接一个；{M4813}对两者都有效。",
                   "The Mini module and the large power-loss module share the PWC header: fit one of them. {M4813} "
                   "applies to both.")]
        return what, steps, notes
    if module == "3in1out":
        what = T("三进一出模块让三路送料共用一个喷嘴：打印中可以换色（一次一种料），也可以按比例混色。"
                 "模块上有两路电机驱动，第一路送料仍由主板E1驱动。",
                 "The 3 in 1 out module feeds three filaments into one nozzle: change colour during a print (one "
                 "filament at a time) or mix them in proportion. The module carries two motor drivers; the first feeder "
                 "stays on the board's E1 driver.")
        steps = [T("送料电机1接主板E1接口。", "Plug feeder 1 into the board's E1 socket."),
                 T("用6芯线连接主板E-EXP接口与模块，模块的电源输入IN+、IN-接电源。",
                   "Join the board's E-EXP header to the module with the 6-wire cable and wire the module's IN+ and IN- "
                   "to the power supply."),
                 T("送料电机2、3分别接模块M2、M3。", "Plug feeders 2 and 3 into the module's M2 and M3."),
                 T("三根送料管按1、2、3的顺序接到三进一出喷头的入口；喷头的加热棒与热敏电阻仍接HE1、TH1。",
                   "Run the three filament tubes to the hotend's inlets 1, 2 and 3 in that order; the hotend's heater "
                   "and thermistor stay on HE1 and TH1.")]
        notes = [T("三进一出模块与双头模块都使用E-EXP接口，只能装一个。",
                   "The 3 in 1 out module and the double-nozzle module both use the E-EXP header: fit one of them."),
                 T("三个送料电机按{M4204}换算挤出量，请使用相同的送料机构。",
                   "All three feeders use the steps per mm in {M4204}: fit three identical feeders.")]
        return what, steps, notes
    if module == "2E":
        header = "E-EXP" if board.group == "M" else "E2-MOD"
        what = T("双头模块为打印机增加第二个挤出机和第二个喷头，可打印双色或可溶支撑。模块上有第二挤出机的电机驱动"
                 "和第二喷头的加热输出。",
                 "The double-nozzle module adds a second extruder and a second hotend: print in two colours or with "
                 "soluble support. It carries the motor driver of the second extruder and the heater output of the "
                 "second hotend.")
        steps = [T(f"用6芯线连接主板{header}接口与模块，模块的电源输入IN+、IN-接电源。",
                   f"Join the board's {header} header to the module with the 6-wire cable and wire the module's IN+ "
                   "and IN- to the power supply."),
                 T("第二挤出电机接模块E2，第二喷头的加热棒接HE2、热敏电阻接TH2。",
                   "Plug the second extruder motor into the module's E2, the second hotend's heater into HE2 and its "
                   "thermistor into TH2."),
                 T("把两个喷嘴调到同一高度，量出第二喷嘴相对第一喷嘴的距离，填入{M4823}和{M4824}。",
                   "Set both nozzles to the same height, measure how far the second nozzle sits from the first and enter "
                   "it in {M4823} and {M4824}.")]
        notes = [T("第二个热敏电阻须与{M4501}所选类型相同。",
                   "The second thermistor must be of the type chosen in {M4501}.")]
        if board.group == "M":
            notes.append(T("双头模块与三进一出模块都使用E-EXP接口，只能装一个。",
                           "The double-nozzle module and the 3 in 1 out module both use the E-EXP header: fit one of "
                           "them."))
        return what, steps, notes
    if module == "hotBed":
        what = T("外接大热床模块用自己的电源线给大功率热床供电，主板只通过HB-EXT接口发出开关信号，"
                 "热床的大电流不再经过主板。",
                 "The heated-bed power expansion feeds a large heated bed over its own power wiring; the board only "
                 "sends the switching signal from its HB-EXT header, so the heavy bed current no longer passes through "
                 "the board.")
        steps = [T("电源V+、V-接模块PWR+、PWR-，导线截面不小于2.5平方毫米。",
                   "Wire the power supply's V+ and V- to the module's PWR+ and PWR- with at least 2.5 mm² wire."),
                 T("主板HB-EXT的SIG、GND接模块SIG、GND。", "Join the board's HB-EXT SIG and GND to the module's SIG and GND."),
                 T("模块BED+、BED-接热床，并拆下热床原来接在主板HB上的线。",
                   "Wire the module's BED+ and BED- to the bed; take the bed wires off the board's HB terminal."),
                 T("热床的热敏电阻仍接主板TB。", "The bed thermistor stays on the board's TB.")]
        notes = [T("交流热床请改用固态继电器，并把{M4841}设为2；交流接线须由专业人员完成，热床必须可靠接地。",
                   "For a mains (AC) bed use a solid-state relay instead and set {M4841} to 2; mains wiring is for a "
                   "qualified person, and the bed must be earthed."),
                 T("大热床升温慢，{M4842}要留足时间，否则会误报加热故障。",
                   "A large bed warms slowly: give {M4842} enough time, or it reports a heating fault that is none.")]
        if board.group == "MProX":
            notes.append(T("在本主板的模块列表中，“外接大热床模块”和它下面一个按钮都打开本页。",
                           "In this board's module list, the heated-bed entry and the entry below it both open this "
                           "page."))
        return what, steps, notes
    if module == "externalDrive":
        if is_r:
            what = T("外接驱动器接口让主板用脉冲、方向信号控制外部大功率步进驱动器，用来驱动大扭矩的Z轴电机，"
                     "适合成型平台较重的大尺寸光固化机。",
                     "The external driver header lets the board run an external high-power stepper driver by step and "
                     "direction signals, for a high-torque Z motor on large resin printers with a heavy build "
                     "platform.")
        else:
            what = T("外接驱动器接口让主板用脉冲、方向信号控制外部大功率步进驱动器，用于板载驱动带不动的大电机。"
                     "{M4851}选择DRV-EXT接口控制哪个轴。",
                     "The external driver header lets the board run an external high-power stepper driver by step and "
                     "direction signals, for a motor too big for the on-board drivers. {M4851} chooses the axis the "
                     "DRV-EXT header drives.")
        steps = [T("按共阳接法：主板DRV-EXT的5V接驱动器PUL+、DIR+、ENA+；STEP接PUL-，DIR接DIR-，EN接ENA-。",
                   "Common-anode wiring: the board's DRV-EXT 5V goes to the driver's PUL+, DIR+ and ENA+; STEP to PUL-, "
                   "DIR to DIR- and EN to ENA-."),
                 T("电机的四根线接驱动器A+、A-、B+、B-。", "Wire the motor's four leads to the driver's A+, A-, B+ and B-."),
                 T("驱动器由自己的直流电源（24～48 V）供电。", "Feed the driver from its own DC supply (24 to 48 V).")]
        steps_head = "{M4203}" if is_r else "{M4201}、{M4202}、{M4203}、{M4204}"
        steps_head_en = "{M4203}" if is_r else "{M4201}, {M4202}, {M4203} or {M4204}"
        notes = [T("在驱动器上用拨码开关设定细分和电流，再按新的细分修改该轴的每毫米步数（%s）。" % steps_head,
                   "Set the microsteps and current on the driver's DIP switches, then change the axis's steps per mm "
                   "(%s) to match the microsteps." % steps_head_en),
                 T("驱动器说明书要求的脉冲宽度若大于5微秒，请加大{M4852}。",
                   "If the driver's manual asks for a step pulse longer than 5 microseconds, raise {M4852}.")]
        return what, steps, notes
    if module == "2Z":
        if board.group == "MProX":
            what = T("本主板自带Z1、Z2两路Z轴驱动，无需另装双Z模块：两根丝杆各用一个电机，装上第二个Z限位开关后，"
                     "每次归零都会自动把龙门调平。",
                     "This board has two Z drivers of its own (Z1 and Z2), so no dual-Z module is needed: each lead "
                     "screw gets its own motor, and with a second Z end stop every homing squares the gantry.")
            steps = [T("左侧Z电机接Z1，右侧Z电机接Z2。", "Plug the left Z motor into Z1 and the right one into Z2."),
                     T("Z限位开关接Z-；Z2限位开关接Z+，{M4862}为1时Z+用作Z2限位。",
                       "Plug the Z end stop into Z- and the Z2 end stop into Z+; with {M4862} at 1, Z+ serves as the Z2 "
                       "end stop.")]
            notes = [T("在本主板的模块列表中，本页对应最后一个（没有文字的）按钮。",
                       "In this board's module list this page sits behind the last button, the one without a caption.")]
        else:
            what = T("双Z模块给Z轴增加第二个电机和它的驱动，两根丝杆各用一个电机；装上第二个Z限位开关后，"
                     "每次归零都会自动把龙门调平。",
                     "The dual-Z module adds a second Z motor and its driver, one motor per lead screw; with a second Z "
                     "end stop every homing squares the gantry.")
            steps = [T("左侧Z电机仍接主板Z接口，Z限位开关接Z-。",
                       "The left Z motor stays on the board's Z socket and the Z end stop on Z-."),
                     T("用6芯线连接主板Z2-MOD接口与模块，模块的电源输入IN+、IN-接电源。",
                       "Join the board's Z2-MOD header to the module with the 6-wire cable and wire the module's IN+ and "
                       "IN- to the power supply."),
                     T("右侧Z2电机接模块Z2，Z2限位开关接模块Z2-。",
                       "Plug the right Z2 motor into the module's Z2 and the Z2 end stop into its Z2-.")]
            notes = []
        notes.insert(0, T("两只Z电机转向相反时，把{M4861}设为1。", "If the two Z motors turn opposite ways, set {M4861} to 1."))
        return what, steps, notes
    raise KeyError(module)


FIRST_STEP = T("接线前关闭打印机电源并拔下电源插头。", "Switch the printer off and unplug it before you wire anything.")

PAGE = {
    "what_h": T("模块用途", "What it does"),
    "connect_h": T("接线", "Wiring"),
    "figure": T("%s 与 %s 的接线图", "Wiring of the %s to the %s"),
    "notes_h": T("注意", "Watch out"),
    "params_h": T("需要设置的参数", "Parameters to set"),
    "params_p": T("在客户端中点击 %s，在下面所列的标签页中找到这些参数。模板中以 ~ 开头的参数在客户端中显示为以 ; 开头，"
                  "勾选它前面的方框即打开该参数，按需要改好数值，再点击箭头导出参数文件，拷贝到 %s 并在打印机上打印该文件。",
                  "In the client click %s and find these parameters on the tabs named below. A parameter that starts "
                  "with ~ in the template shows with a leading ; in the client: tick the box in front of it to switch "
                  "it on, change the value if needed, then click the arrow to export the parameter file, copy it to %s "
                  "and print the file on the printer."),
    "tab": T("标签页“%s”（参数模板 %s）", "Tab \"%s\" (template %s)"),
    "cols": T(("模板中的参数行", "客户端中显示", "含义"), ("Line in the template", "Shown in the client", "Meaning")),
    "none": T("本模板中没有此模块的参数。", "This template has no parameters for the module."),
    "none_2z_delta": T("Delta/Kossel机型的三个塔各有电机，不使用双Z，本模板中没有双Z参数。",
                       "Delta and Kossel machines have one motor per tower and no dual Z, so this template has no "
                       "dual-Z parameters."),
    "medium": T("U盘或SD卡", "a USB stick or SD card"),
    "medium_R": T("U盘", "a USB stick"),
}


def heads_of(board):
    """M number → head, over all templates of the board."""
    heads = {}
    for kind, _, _ in gt.templates(board):
        for rec in gt.template_records(board, kind):
            heads[rec.head.split()[0]] = ("~" if rec.switched_off else "") + rec.head
    return heads


def fill(text, heads):
    """Escapes a text and puts each {Mnnnn} as the head the templates have."""
    def head(match):
        if match.group(1) not in heads:
            raise KeyError(f"no {match.group(1)} in the templates")
        return "<code>%s</code>" % escape(heads[match.group(1)])
    return re.sub(r"\{(M\d{4})\}", head, escape(text))


def parameter_tables(module, board, lang):
    p = {k: v[lang] for k, v in PAGE.items()}
    parts = []
    for kind, path, _ in gt.templates(board):
        records = [rec for rec in gt.template_records(board, kind) if module in rec.modules]
        parts.append("<h3>%s</h3>" % escape(p["tab"] % (TAB_TITLES[kind][lang], path)))
        if not records:
            parts.append("<p>%s</p>" % escape(p["none_2z_delta"] if module == "2Z" else p["none"]))
            continue
        rows = ["<tr>%s</tr>" % "".join("<th>%s</th>" % escape(c) for c in p["cols"])]
        for rec in records:
            shown = (";" if rec.switched_off else "") + rec.head
            rows.append("<tr><td><code>%s</code></td><td><code>%s</code></td><td>%s</td></tr>"
                        % (escape(rec.line(kind)), escape(shown), escape(rec.comment(lang))))
        parts.append('<table class="grid">\n%s\n</table>' % "\n".join(rows))
    return "\n".join(parts)


def code_marks(html):
    """Shows the bare ~ and ; of an escaped text as code."""
    return html.replace(" ~ ", " <code>~</code> ").replace(" ; ", " <code>;</code> ")


def module_page(module, board, lang):
    p = {k: v[lang] for k, v in PAGE.items()}
    heads = heads_of(board)
    title = genpages.MODULE_NAMES[module][lang]
    caption = bt.LIST_CAPTIONS[board.group][module][0 if lang == "zh" else 1]
    what, steps, notes = texts(module, board)
    medium = p["medium_R"] if board.group == "R" else p["medium"]
    figure = p["figure"] % (title, board.name)
    body = [genpages.banner("../../../assets/logo.svg", title, "%s · %s" % (board.name, caption)), "<main>",
            "<h2>%s</h2>" % escape(p["what_h"]), '<p class="lead">%s</p>' % fill(what[lang], heads),
            "<h2>%s</h2>" % escape(p["connect_h"]), '<ol class="steps">']
    body += ["<li>%s</li>" % fill(s[lang], heads) for s in [FIRST_STEP] + steps]
    body += ["</ol>",
             '<figure><img src="wiring.svg" alt="%s"><figcaption>%s</figcaption></figure>'
             % (escape(figure), escape(figure))]
    if notes:
        body += ["<h2>%s</h2>" % escape(p["notes_h"]), '<div class="note">', "<ul>"]
        body += ["<li>%s</li>" % fill(n[lang], heads) for n in notes]
        body += ["</ul>", "</div>"]
    body += ["<h2>%s</h2>" % escape(p["params_h"]),
             "<p>%s</p>" % (code_marks(escape(p["params_p"])) % (genpages.btn(lang, "params"), escape(medium))),
             parameter_tables(module, board, lang), "</main>"]
    return genpages.page(lang, "%s · %s" % (title, board.name), "../../../assets/vorla.css", "\n".join(body),
                         genpages.FOOTER[lang])


def wiring_picture(module, board, lang):
    title = genpages.MODULE_NAMES[module][lang]
    blocks, wires = WIRING[module](board, lang, title)
    return svg(PAGE["figure"][lang] % (title, board.name), blocks, wires, [LEGEND[lang]])


def main():
    count = 0
    for board in BOARDS:
        for module in gt.board_modules(board):
            folder = "%s/model/%s/" % (board.folder, module)
            for lang in LANGS:
                write_text(lang, folder + "info.htm", module_page(module, board, lang))
                write_text(lang, folder + "wiring.svg", wiring_picture(module, board, lang))
            count += 1
    print(f"{count} module pages per language")


if __name__ == "__main__":
    main()
