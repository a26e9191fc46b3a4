"""Texts of the board introduction pages, each in Chinese (zh) and English (en) side by side."""

# Connectors: label printed on the board -> name and use, per language.
CONNECTORS = {
    "DC IN": {"zh": ("电源输入", "12–24 V 直流电源，接线前确认正负极。"),
              "en": ("Power input", "12–24 V DC supply; check the polarity before you connect it.")},
    "HB": {"zh": ("热床加热输出", "接热床加热片；大功率热床请加外接大热床模块。"),
           "en": ("Heated-bed output", "Connects the bed heater; for a large bed add the heated-bed power expansion.")},
    "HE1": {"zh": ("喷头 1 加热输出", "接第一个喷头的加热棒。"),
            "en": ("Hot-end 1 heater", "Connects the heater cartridge of the first nozzle.")},
    "HE2": {"zh": ("喷头 2 加热输出", "接第二个喷头的加热棒。"),
            "en": ("Hot-end 2 heater", "Connects the heater cartridge of the second nozzle.")},
    "TB": {"zh": ("热床热敏电阻", "100K NTC 热敏电阻，两线无极性。"),
           "en": ("Bed thermistor", "100 k NTC thermistor; two wires, either way round.")},
    "TH1": {"zh": ("喷头 1 热敏电阻", "第一个喷头的温度传感器，类型在机器参数中设置。"),
            "en": ("Nozzle 1 thermistor", "Temperature sensor of the first nozzle; its type is set in the machine parameters.")},
    "TH2": {"zh": ("喷头 2 热敏电阻", "第二个喷头的温度传感器。"),
            "en": ("Nozzle 2 thermistor", "Temperature sensor of the second nozzle.")},
    "FAN1": {"zh": ("模型散热风扇", "PWM 调速，转速由打印文件控制。"),
             "en": ("Part-cooling fan", "PWM speed control; the print file sets the speed.")},
    "FAN2": {"zh": ("喷头散热风扇", "喷头温度高于 50 °C 时自动运行。"),
             "en": ("Hot-end fan", "Runs by itself while the nozzle is above 50 °C.")},
    "FAN3": {"zh": ("主板散热风扇", "电机使能时运行，为驱动芯片散热。"),
             "en": ("Board fan", "Runs while the motors are enabled and cools the drivers.")},
    "X": {"zh": ("X 轴电机", "两相四线步进电机；板载驱动，电流在机器参数中设置。"),
          "en": ("X motor", "Two-phase four-wire stepper motor; on-board driver, current set in the machine parameters.")},
    "Y": {"zh": ("Y 轴电机", "同 X 轴。"), "en": ("Y motor", "As the X motor.")},
    "Z": {"zh": ("Z 轴电机", "同 X 轴；两根丝杆可用双 Z 方案。"),
          "en": ("Z motor", "As the X motor; for two lead screws see dual Z.")},
    "Z1": {"zh": ("Z 轴电机 1", "第一个 Z 轴电机。"), "en": ("Z motor 1", "The first Z motor.")},
    "Z2": {"zh": ("Z 轴电机 2", "第二个 Z 轴电机，与 Z1 同步运行（双丝杆）。"),
           "en": ("Z motor 2", "Second Z motor, runs together with Z1 (two lead screws).")},
    "E1": {"zh": ("挤出机 1 电机", "第一个挤出机；每毫米步数在机器参数中设置。"),
           "en": ("Extruder 1 motor", "The first extruder; its steps per millimetre are set in the machine parameters.")},
    "E2": {"zh": ("挤出机 2 电机", "第二个挤出机（双头打印）。"),
           "en": ("Extruder 2 motor", "The second extruder (double-nozzle printing).")},
    "X-": {"zh": ("X 最小限位", "机械或光电限位开关（S、G、V 三线），触发电平在机器参数中设置。"),
           "en": ("X min end stop", "Mechanical or optical end stop (S, G, V wires); its trigger level is set in the machine parameters.")},
    "Y-": {"zh": ("Y 最小限位", "同 X 最小限位。"), "en": ("Y min end stop", "As X min.")},
    "Z-": {"zh": ("Z 最小限位", "同 X 最小限位；也可接调平传感器的信号。"),
           "en": ("Z min end stop", "As X min; can also take the signal of a levelling sensor.")},
    "X+": {"zh": ("X 最大限位", "Delta/Kossel 机型在最大限位回零。"),
           "en": ("X max end stop", "Delta/Kossel printers home to the max end stops.")},
    "Y+": {"zh": ("Y 最大限位", "同 X 最大限位。"), "en": ("Y max end stop", "As X max.")},
    "Z+": {"zh": ("Z 最大限位", "同 X 最大限位。"), "en": ("Z max end stop", "As X max.")},
    "PROBE": {"zh": ("调平探针", "自动调平探针：信号、地、5 V 和舵机控制线。"),
              "en": ("Levelling probe", "Automatic bed-levelling probe: signal, ground, 5 V and a servo control line.")},
    "LCD": {"zh": ("触摸屏接口", "排线连接 2.8、3.5 或 4.3–5.0 英寸触摸屏。"),
            "en": ("Touch-screen connector", "Ribbon cable to the 2.8, 3.5 or 4.3–5.0-inch touch screen.")},
    "SCREEN": {"zh": ("大屏串口", "连接 7.0–10.1 英寸串口屏（5 V、GND、TX、RX 四线）。"),
               "en": ("Large-screen port", "Serial port for the 7.0–10.1-inch screens (four wires: 5 V, GND, TX, RX).")},
    "USB": {"zh": ("USB 接口", "连接电脑联机打印，或查看串口信息。"),
            "en": ("USB port", "Connects a computer for printing over USB and for the serial console.")},
    "TF": {"zh": ("TF 卡座", "读取 SD/TF 卡中的打印文件、参数文件和固件。"),
           "en": ("TF card slot", "Reads print files, the parameter file and firmware from an SD (TF) card.")},
    "EXP": {"zh": ("扩展接口", "接 SD 卡外接模块或 USB 外接模块，把卡座或 USB 口引到机器面板上。"),
            "en": ("Expansion header", "For the external SD card slot or USB port module, which bring a card slot or USB port to the printer's front.")},
    "WIFI": {"zh": ("WIFI 模块接口", "插 WIFI 模块：无线传送文件，连接沃拉云。"),
             "en": ("WIFI module header", "Takes the WIFI module: send files wirelessly and connect to VorLaCloud.")},
    "PWC": {"zh": ("断电续打接口", "接断电续打模块，停电时记录打印位置。"),
            "en": ("Power-loss header", "For the power-loss recovery module, which records the print position when the power fails.")},
    "HB-EXT": {"zh": ("热床扩展信号", "控制外接大热床模块，热床大电流不再经过主板。"),
               "en": ("Bed expansion signal", "Controls the heated-bed power expansion, so the large bed current no longer flows through the board.")},
    "DRV-EXT": {"zh": ("外接驱动器接口", "输出 STEP、DIR、EN 信号，接外接大功率电机驱动器。"),
                "en": ("External driver header", "STEP, DIR and EN signals for an external high-power motor driver.")},
    "E-EXP": {"zh": ("挤出扩展接口", "接双头模块或三进一出模块（二选一）。"),
              "en": ("Extruder expansion header", "For the double-nozzle module or the 3-in-1-out module (one of the two).")},
    "E2-MOD": {"zh": ("E2 模块接口", "接双头模块（E2），增加第二个挤出机和喷头。"),
               "en": ("E2 module header", "Takes the E2 (double-nozzle) module: a second extruder and nozzle.")},
    "Z2-MOD": {"zh": ("Z2 模块接口", "接双 Z 模块，驱动第二个 Z 轴电机。"),
               "en": ("Z2 module header", "Takes the dual-Z module, which drives a second Z motor.")},
    # the resin printer board
    "Z@R": {"zh": ("Z 轴电机", "驱动成型平台升降的步进电机。"),
            "en": ("Z motor", "Stepper motor that raises and lowers the build platform.")},
    "Z-@R": {"zh": ("Z 零点限位", "平台回零位置（料槽底部）的限位开关。"),
             "en": ("Z home end stop", "End stop of the home position, where the platform meets the vat floor.")},
    "Z+@R": {"zh": ("Z 顶部限位", "平台行程顶端的安全限位。"),
             "en": ("Z top end stop", "Safety stop at the top of the platform's travel.")},
    "HDMI": {"zh": ("光机图像输出", "向 DLP 光机输出每一层的切片图像。"),
             "en": ("Light-engine video output", "Sends each layer image to the DLP light engine.")},
    "UV": {"zh": ("光源控制", "开关光机的 UV 光源并调节亮度（PWM）。"),
           "en": ("Light-source control", "Switches the light engine's UV source and sets its brightness (PWM).")},
    "FAN1@R": {"zh": ("光机散热风扇", "曝光时及曝光后 60 秒内运行。"),
               "en": ("Light-engine fan", "Runs during exposure and for 60 s afterwards.")},
    "FAN2@R": {"zh": ("主板散热风扇", "开机即运行。"), "en": ("Board fan", "Runs whenever the board is on.")},
    "USB@R": {"zh": ("U 盘接口", "读取 U 盘中的切片文件、参数文件和固件。"),
              "en": ("USB stick port", "Reads the sliced print files, the parameter file and firmware from a USB stick.")},
    "LCD@R": {"zh": ("触摸屏接口", "排线连接 5.0 英寸触摸屏。"),
              "en": ("Touch-screen connector", "Ribbon cable to the 5.0-inch touch screen.")},
    "DRV-EXT@R": {"zh": ("外接驱动器接口", "输出 STEP、DIR、EN 信号，接外接大功率驱动器驱动较重的 Z 轴。"),
                  "en": ("External driver header", "STEP, DIR and EN signals for an external high-power driver for a heavy Z axis.")},
}

# Module descriptions by module folder; "continue" differs between the groups.
MODULES = {
    "WIFI": {"zh": "无线传送打印文件，并可在沃拉云上远程查看打印状态。",
             "en": "Sends print files wirelessly and lets you follow the print on VorLaCloud."},
    "externalDrive": {"zh": "外接大功率电机驱动器，用于需要比板载驱动更大电流的电机；主板输出 STEP/DIR/EN 信号。",
                      "en": "External high-power motor driver for motors that need more current than the on-board drivers give; the board sends STEP/DIR/EN."},
    "SD": {"zh": "用排线把 SD 卡座引到机器面板上，插拔卡更方便。",
           "en": "Brings an SD card slot to the printer's front panel over a ribbon cable."},
    "USB": {"zh": "外接 USB 口，可从 U 盘读取打印文件和参数文件。",
            "en": "An external USB port for printing from a USB stick and reading the parameter file from it."},
    "continue": {"zh": "停电时记录打印位置，来电后从断点继续打印。",
                 "en": "Records the print position when the power fails and resumes the print from there when it returns."},
    "continue@pro": {"zh": "大型断电续打模块：自带储能，停电后仍能保存位置并抬起喷头，适合大尺寸机器。",
                     "en": "Large power-loss recovery module: its stored energy lets the board save the position and lift the nozzle after the power fails; for large printers."},
    "Minicontinue": {"zh": "小型断电续打模块：检测停电并保存打印位置，体积小，安装方便。",
                     "en": "Small power-loss recovery module: detects the failure and saves the print position; small and easy to fit."},
    "3in1out": {"zh": "三个挤出机送料到同一个喷头，可混色或换色打印。",
                "en": "Three extruders feed one nozzle, for mixed or changing colours."},
    "2E": {"zh": "增加第二个挤出机和喷头，实现双头打印。",
           "en": "Adds a second extruder and nozzle for double-nozzle printing."},
    "hotBed": {"zh": "外接大热床电源模块（大电流开关），热床电流不经过主板。",
               "en": "Heated-bed power expansion (a high-current switch), so the bed current bypasses the board."},
    "2Z": {"zh": "双 Z 模块：驱动第二个 Z 轴电机，两根丝杆同步转动。",
           "en": "Dual-Z module: drives a second Z motor so that two lead screws turn together."},
}

# Entries of the module list, as the client's list shows them, per board group.
_M_CAPTIONS = {
    "SD": ("SD卡外接模块", "SD card slot"),
    "USB": ("USB外接模块", "USB port external"),
    "WIFI": ("WIFI模块", "WIFI Module"),
    "continue": ("断电续打模块", "Power Continued to Play"),
    "3in1out": ("三进一出模块", "3 in 1 out Module"),
    "2E": ("双头模块", "Double Nozzles Module"),
    "hotBed": ("外接大热床模块", "Heated Bed Power Expansion"),
    "externalDrive": ("外接驱动器", "High Power Motor Drive"),
}
_PRO_CAPTIONS = dict(_M_CAPTIONS, **{
    "continue": ("大型断电续打", "power continued to play"),
    "Minicontinue": ("Mini断电续打", "Micro-Power Continued to Play"),
    "2E": ("双头模块", "E2 module"),
    "hotBed": ("外接大热床模块", "Heated bed power expansion"),
    "2Z": ("双Z模块", "Z2 module"),
})
LIST_CAPTIONS = {
    "R": {"WIFI": ("WIFI模块", "WIFIModule"), "externalDrive": ("外接驱动器", "High Power Motor Drive")},
    "M": _M_CAPTIONS,
    "MLite": dict(_M_CAPTIONS, USB=("USB驱动模块", "USB port external")),
    "MPro": _PRO_CAPTIONS,
    "MProX": _PRO_CAPTIONS,
}

_PRO_TOP = [("DC IN", "terminal", 2), ("HB", "terminal", 2), ("HE1", "terminal", 2), ("TB", "header", 2),
            ("TH1", "header", 2), ("FAN1", "header", 2), ("FAN2", "header", 2), ("FAN3", "header", 2),
            ("PWC", "header", 3), ("HB-EXT", "header", 2)]
_PRO_RIGHT = [("LCD", "header", 10), ("SCREEN", "header", 4), ("USB", "port", 3), ("TF", "port", 4),
              ("EXP", "header", 6)]
_ENDSTOPS6 = [(c, "header", 3) for c in ("X-", "Y-", "Z-", "X+", "Y+", "Z+")]


def _edge(edge, items):
    return [(code, edge, kind, pins) for code, kind, pins in items]


# Board drawings: PCB size in pixels and connectors per edge. A code "Z@R" is
# drawn as "Z" and described by the CONNECTORS entry "Z@R".
LAYOUTS = {
    "VorLaR": ((560, 380),
               _edge("top", [("DC IN", "terminal", 2), ("UV", "terminal", 2), ("FAN1@R", "header", 2), ("FAN2@R", "header", 2)])
               + _edge("right", [("HDMI", "port", 4), ("USB@R", "port", 3)])
               + _edge("bottom", [("Z@R", "header", 4), ("DRV-EXT@R", "header", 4), ("Z-@R", "header", 3), ("Z+@R", "header", 3)])
               + _edge("left", [("LCD@R", "header", 10), ("WIFI", "header", 4)])),
    "VorLaM": ((660, 440),
               _edge("top", [("DC IN", "terminal", 2), ("HB", "terminal", 2), ("HE1", "terminal", 2), ("TB", "header", 2),
                             ("TH1", "header", 2), ("FAN1", "header", 2), ("FAN2", "header", 2), ("WIFI", "header", 4),
                             ("PWC", "header", 3), ("HB-EXT", "header", 2)])
               + _edge("right", [("LCD", "header", 10), ("USB", "port", 3), ("TF", "port", 4), ("EXP", "header", 6)])
               + _edge("bottom", [("X", "header", 4), ("Y", "header", 4), ("Z", "header", 4), ("E1", "header", 4),
                                  ("E-EXP", "header", 6), ("DRV-EXT", "header", 4)])
               + _edge("left", _ENDSTOPS6)),
    "VorLaMlite": ((520, 360),
                   _edge("top", [("DC IN", "terminal", 2), ("HB", "terminal", 2), ("HE1", "terminal", 2), ("TB", "header", 2),
                                 ("TH1", "header", 2), ("FAN1", "header", 2), ("PWC", "header", 3)])
                   + _edge("right", [("LCD", "header", 10), ("USB", "port", 3), ("EXP", "header", 6)])
                   + _edge("bottom", [("X", "header", 4), ("Y", "header", 4), ("Z", "header", 4), ("E1", "header", 4), ("TF", "port", 4)])
                   + _edge("left", [("X-", "header", 3), ("Y-", "header", 3), ("Z-", "header", 3), ("WIFI", "header", 4)])),
    "pro": ((720, 500),
            _edge("top", _PRO_TOP) + _edge("right", _PRO_RIGHT)
            + _edge("bottom", [("X", "header", 4), ("Y", "header", 4), ("Z", "header", 4), ("E1", "header", 4),
                               ("E2-MOD", "header", 6), ("Z2-MOD", "header", 6), ("WIFI", "header", 4)])
            + _edge("left", _ENDSTOPS6 + [("PROBE", "header", 5)])),
    "proX": ((760, 520),
             _edge("top", _PRO_TOP[:3] + [("HE2", "terminal", 2)] + _PRO_TOP[3:5] + [("TH2", "header", 2)] + _PRO_TOP[5:])
             + _edge("right", _PRO_RIGHT)
             + _edge("bottom", [(c, "header", 4) for c in ("X", "Y", "Z1", "Z2", "E1", "E2")] + [("WIFI", "header", 4)])
             + _edge("left", _ENDSTOPS6 + [("PROBE", "header", 5)])),
}


def layout_of(folder):
    if folder.startswith("VorLaMproX"):
        return LAYOUTS["proX"]
    if folder.startswith("VorLaMpro"):
        return LAYOUTS["pro"]
    return LAYOUTS[folder]


_VARIANT = {
    "zh": "括号中的数字是主板所用处理器的型号：{a} 使用 407 型处理器，{b} 使用主频更高的 446 型处理器。"
          "两块主板的接口、屏幕和扩展模块完全相同，但固件不能互换：请始终在本主板的“主控固件”页获取固件。",
    "en": "The number in brackets names the processor fitted: {a} carries processor variant 407, {b} variant 446, "
          "which runs at a higher clock. Connectors, screens and expansion modules are the same on both boards; "
          "the firmware is not: always take it from this board's own Firmware page.",
}

_PRO_SCREENS = {
    "zh": "2.8、3.5 和 4.3–5.0 英寸触摸屏接在 LCD 接口上；7.0–10.1 英寸大屏是自带处理器的串口屏，接在 SCREEN 接口上，"
          "它的界面已由屏幕出厂预装，客户端只提供说明，不提供文件。",
    "en": "The 2.8, 3.5 and 4.3–5.0-inch touch screens plug into the LCD connector; the 7.0–10.1-inch screens are serial "
          "screens with a processor of their own on the SCREEN port. Their interface comes installed in the screen, so the "
          "client offers notes for them but no files.",
}

_STYLE_SCREENS = {
    "zh": "每种尺寸的界面都有三种风格：经典（Tradition）、多彩（Colourful）和蓝色（Blue），在“主控界面”页选择尺寸后可分别获取。",
    "en": "Every size comes with three interface styles, Tradition, Colourful and Blue; choose the size on the Screen UI page "
          "and get the style you like.",
}

_PRO_FEATURES = {
    "zh": ["面向大尺寸丝材打印机的高性能主板，支持 XYZ、HBOT、Ultimaker、CoreXY 以及 Delta/Kossel 结构。",
           "四路大电流板载驱动（X、Y、Z、E1），另有 E2 模块和 Z2 模块接口，可扩展为双头、双 Z。",
           "每个轴都有最小和最大限位，另有调平探针接口，支持自动调平。",
           "支持全部屏幕尺寸：2.8、3.5、4.3–5.0 英寸触摸屏和 7.0–10.1 英寸串口大屏。",
           "三路风扇输出：模型散热、喷头散热和主板散热。",
           "两种断电续打：大型模块（停电后仍可抬起喷头）和 Mini 模块。",
           "加热失败和温度失控保护，出错时立即关闭加热。"],
    "en": ["High-performance board for large filament printers: XYZ, H-Bot, Ultimaker-style, CoreXY and Delta/Kossel.",
           "Four high-current on-board drivers (X, Y, Z, E1) and headers for the E2 and Z2 modules: double nozzle and dual Z when you need them.",
           "Min and max end stops on every axis, and a probe header for automatic bed levelling.",
           "Every screen size: 2.8, 3.5 and 4.3–5.0-inch touch screens and 7.0–10.1-inch serial screens.",
           "Three fan outputs: part cooling, hot end and board.",
           "Power-loss recovery in two sizes: the large module (lifts the nozzle after the power fails) and the mini module.",
           "Heating-failure and thermal-runaway protection switch the heaters off at once."],
}

_PROX_FEATURES = {
    "zh": ["系列中的旗舰主板，适合大尺寸和双头丝材打印机，支持 XYZ、HBOT、Ultimaker、CoreXY 以及 Delta/Kossel 结构。",
           "六路大电流板载驱动（X、Y、Z1、Z2、E1、E2）：无需模块即可双 Z、双头打印。",
           "两路喷头加热、热床加热和三路热敏电阻输入。",
           "每个轴都有最小和最大限位，另有调平探针接口，支持自动调平。",
           "支持全部屏幕尺寸：2.8、3.5、4.3–5.0 英寸触摸屏和 7.0–10.1 英寸串口大屏。",
           "三路风扇输出；两种断电续打模块；外接大热床模块。",
           "加热失败和温度失控保护，出错时立即关闭加热。"],
    "en": ["The top board of the family, for large and double-nozzle filament printers: XYZ, H-Bot, Ultimaker-style, CoreXY and Delta/Kossel.",
           "Six high-current on-board drivers (X, Y, Z1, Z2, E1, E2): dual Z and double nozzle without any module.",
           "Two hot-end outputs, the heated bed and three thermistor inputs.",
           "Min and max end stops on every axis, and a probe header for automatic bed levelling.",
           "Every screen size: 2.8, 3.5 and 4.3–5.0-inch touch screens and 7.0–10.1-inch serial screens.",
           "Three fan outputs; both power-loss recovery modules; heated-bed power expansion.",
           "Heating-failure and thermal-runaway protection switch the heaters off at once."],
}

# Per board: tagline, lead paragraphs, features, screen note.
BOARD_TEXT = {
    "VorLaR": {
        "tagline": {"zh": "DLP 光固化（树脂）打印机主板", "en": "Controller board for DLP resin printers"},
        "lead": {"zh": ["VorLa R 是系列中唯一的光固化主板，用于 DLP 树脂打印机：它驱动成型平台的 Z 轴，把每一层的切片图像送到 DLP 光机，"
                        "控制 UV 光源的曝光时间和亮度，并通过 5.0 英寸触摸屏操作。打印文件和参数文件都从 U 盘读取。"],
                 "en": ["VorLa R is the family's board for DLP resin printers. It drives the Z axis of the build platform, sends each layer "
                        "image to the DLP light engine, controls exposure time and brightness of the UV source, and is worked from a "
                        "5.0-inch touch screen. Print files and the parameter file are read from a USB stick."]},
        "features": {
            "zh": ["一块主板完成 Z 轴运动、光机图像输出和光源控制。",
                   "HDMI 输出每层图像；曝光时间、底层曝光和光源亮度由机器参数设置。",
                   "5.0 英寸触摸屏：选择打印文件、调整曝光、平台调平。",
                   "U 盘打印；参数文件同样从 U 盘读入。",
                   "板载 Z 轴驱动；较重的平台可接外接大功率驱动器。",
                   "WIFI 模块接口：无线传文件，连接沃拉云。",
                   "12–24 V 供电，光机风扇自动延时关闭。"],
            "en": ["One board for Z motion, layer images and the light source.",
                   "HDMI output of each layer image; exposure time, bottom-layer exposure and light power are machine parameters.",
                   "5.0-inch touch screen: choose prints, adjust exposure, level the platform.",
                   "Prints from a USB stick; the parameter file is read from the stick as well.",
                   "On-board Z driver; a header for an external high-power driver for heavy platforms.",
                   "WIFI module header: wireless file transfer and VorLaCloud.",
                   "12–24 V supply; the light-engine fan runs on after each exposure."]},
        "screens": {"zh": "VorLa R 使用 5.0 英寸触摸屏，接在 LCD 接口上。",
                    "en": "VorLa R works with the 5.0-inch touch screen on its LCD connector."},
        "templates": {"zh": "机器参数页只有一个参数模板：DLP 机器完整参数，包括 Z 轴行程、曝光时间、底层数和光源亮度等。",
                      "en": "The machine-parameters page has one template, the complete DLP machine parameters: Z travel, exposure "
                            "times, bottom layers, light power and more."},
    },
    "VorLaM": {
        "tagline": {"zh": "丝材（FDM）打印机主板，扩展能力最全面", "en": "Controller board for filament printers, the widest choice of modules"},
        "lead": {"zh": ["VorLa M 是丝材打印机的 32 位主板，适用于 XYZ、HBOT、Ultimaker、CoreXY 以及 Delta/Kossel 结构。"
                        "它带四路板载步进驱动、一路喷头和热床加热，支持 2.8、3.5 和 4.3–5.0 英寸触摸屏，并可通过扩展模块升级为双头、"
                        "三进一出、大热床或外接驱动器。"],
                 "en": ["VorLa M is the 32-bit board for filament printers of every common build: XYZ, H-Bot, Ultimaker-style, CoreXY "
                        "and Delta/Kossel. It has four on-board stepper drivers, one hot end and a heated bed, works with 2.8, 3.5 "
                        "and 4.3–5.0-inch touch screens, and grows with modules: double nozzle, 3-in-1-out, large heated bed or "
                        "external drivers."]},
        "features": {
            "zh": ["32 位处理器，支持 XYZ、HBOT、Ultimaker、CoreXY 和 Delta/Kossel 结构（两个参数模板）。",
                   "四路板载静音步进驱动（X、Y、Z、E1），高细分运行平稳。",
                   "一路喷头、一路热床，两路热敏电阻，两路风扇。",
                   "支持 2.8、3.5、4.3–5.0 英寸触摸屏，每种尺寸有三种界面风格。",
                   "TF 卡打印或 USB 联机打印；可外接 SD 卡座、USB 口和 WIFI。",
                   "扩展模块最多：双头、三进一出、大热床、外接驱动器、断电续打。",
                   "加热失败和温度失控保护，出错时立即关闭加热。"],
            "en": ["32-bit processor for XYZ, H-Bot, Ultimaker-style, CoreXY and Delta/Kossel printers (two parameter templates).",
                   "Four quiet on-board stepper drivers (X, Y, Z, E1) with fine micro-stepping.",
                   "One hot end, a heated bed, two thermistor inputs and two fans.",
                   "2.8, 3.5 and 4.3–5.0-inch touch screens, each with three interface styles.",
                   "Prints from the TF card or over USB; external SD slot, USB port and WIFI as options.",
                   "The widest range of modules: double nozzle, 3-in-1-out, large bed, external drivers, power-loss recovery.",
                   "Heating-failure and thermal-runaway protection switch the heaters off at once."]},
        "screens": _STYLE_SCREENS,
    },
    "VorLaMlite": {
        "tagline": {"zh": "小尺寸丝材打印机主板", "en": "Compact controller board for small filament printers"},
        "lead": {"zh": ["VorLa M lite 是 M 系列中的小尺寸主板，面积比 VorLa M 小约三分之一，适合桌面小型丝材打印机。"
                        "它与 VorLa M 使用同一系列固件和相同的参数模板，带四路驱动、一路喷头和热床，支持三种尺寸的触摸屏。"],
                 "en": ["VorLa M lite is the small member of the M family: about a third smaller than VorLa M, made for compact "
                        "desktop filament printers. It shares the firmware family and the parameter templates of VorLa M, and has "
                        "four drivers, one hot end, a heated bed and the same three touch-screen sizes."]},
        "features": {
            "zh": ["小尺寸 32 位主板，适合桌面小型机器。",
                   "四路板载步进驱动（X、Y、Z、E1）。",
                   "一路喷头、一路热床，两路热敏电阻，一路风扇。",
                   "支持 2.8、3.5、4.3–5.0 英寸触摸屏，每种尺寸有三种界面风格。",
                   "与 VorLa M 相同的两个参数模板（XYZ 类和 Delta 类）。",
                   "可扩展：SD 卡外接模块、USB 驱动模块、WIFI 模块、断电续打模块。"],
            "en": ["Small 32-bit board for compact desktop printers.",
                   "Four on-board stepper drivers (X, Y, Z, E1).",
                   "One hot end, a heated bed, two thermistor inputs and one fan.",
                   "2.8, 3.5 and 4.3–5.0-inch touch screens, each with three interface styles.",
                   "The same two parameter templates as VorLa M (XYZ family and Delta).",
                   "Modules: external SD card slot, USB port, WIFI and power-loss recovery."]},
        "screens": _STYLE_SCREENS,
    },
}
for _folder, _other in (("VorLaMpro407", "VorLaMpro446"), ("VorLaMpro446", "VorLaMpro407")):
    BOARD_TEXT[_folder] = {
        "tagline": {"zh": "大尺寸丝材打印机高性能主板", "en": "High-performance controller board for large filament printers"},
        "lead": {"zh": ["VorLa M pro 是面向大尺寸丝材打印机的高性能主板：四路大电流驱动，E2、Z2 模块接口，完整的限位和调平接口，"
                        "并支持从 2.8 英寸到 10.1 英寸的全部屏幕。", _VARIANT["zh"].format(a="VorLa M pro(407)", b="VorLa M pro(446)")],
                 "en": ["VorLa M pro is the high-performance board for large filament printers: four high-current drivers, headers "
                        "for the E2 and Z2 modules, full end-stop and probe inputs, and every screen from 2.8 to 10.1 inches.",
                        _VARIANT["en"].format(a="VorLa M pro(407)", b="VorLa M pro(446)")]},
        "features": _PRO_FEATURES,
        "screens": _PRO_SCREENS,
    }
for _folder in ("VorLaMproX407", "VorLaMproX446"):
    BOARD_TEXT[_folder] = {
        "tagline": {"zh": "旗舰丝材打印机主板：双 Z、双头板载", "en": "Top-tier controller board: dual Z and double nozzle on board"},
        "lead": {"zh": ["VorLa M pro X 是系列中的旗舰主板：六路板载驱动直接支持双 Z 和双头打印，两路喷头加热，完整的限位和调平接口，"
                        "并支持从 2.8 英寸到 10.1 英寸的全部屏幕。", _VARIANT["zh"].format(a="VorLa M pro X(407)", b="VorLa M pro X(446)")],
                 "en": ["VorLa M pro X is the top board of the family: six on-board drivers give dual Z and double-nozzle printing "
                        "without modules, with two hot-end outputs, full end-stop and probe inputs, and every screen from 2.8 to "
                        "10.1 inches.", _VARIANT["en"].format(a="VorLa M pro X(407)", b="VorLa M pro X(446)")]},
        "features": _PROX_FEATURES,
        "screens": _PRO_SCREENS,
    }

FILAMENT_TEMPLATES = {
    "zh": "机器参数页有两个参数模板，各占一个标签页：“XYZ及HBOT及Ultimaker及CoreXY”用于直角坐标类结构，“Delta及Kossel”用于三角洲结构。"
          "只编辑与你的机器结构相符的那一页，并从那一页导出参数文件。",
    "en": "The machine-parameters page has two templates, one tab each: “XYZ/HBOT/Ultimaker/CoreXY” for Cartesian-style "
          "machines and “Delta/Kossel” for delta machines. Edit the tab that matches your printer and export the parameter "
          "file from that tab.",
}
