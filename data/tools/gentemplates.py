#!/usr/bin/env python3
"""Writes the parameter templates of every board in both languages.

One table of records feeds both languages, so the Chinese and the English
template of a board carry the same parameter lines and differ only in their
comments. The module pages (genpages_modules.py) read the same table, so the
heads they quote cannot drift from the templates.

Numbering of the board's own M codes:
  M40xx  resin process (layers, exposure, lift)     M44xx  homing and end-stops
  M41xx  travel and delta geometry                  M45xx  thermistors, limits, PID
  M42xx  motors (steps, directions, drivers)        M46xx  fans, UV light, light engine
  M43xx  feed rates, accelerations, jerk            M47xx  probe and runout sensor
  M48xx  expansion modules                          M4999  store and restart

Value letters: I integer (decimal or 0x hex), S floating point, T a type
number or a text, as the record's comment says.
"""

import sys
from dataclasses import dataclass

import treeio

DLP, XYZ, DELTA = "dlp", "xyz", "delta"
FILAMENT = (XYZ, DELTA)

TEMPLATE_FILES = {
    DLP: "vorla_R.gcode",
    XYZ: "XYZ-HBOT-Ultimaker.gcode",
    DELTA: "Delta-Kossel.gcode",
}

# Module folder per module choice 1 … 8, as the client's board table has them
# (an empty string: the choice is not offered). Every folder listed gets a page.
MODULE_CHOICES = {
    "R": ["WIFI", "externalDrive", "", "", "", "", "", ""],
    "M": ["SD", "USB", "WIFI", "continue", "3in1out", "2E", "hotBed", "externalDrive"],
    "MLite": ["SD", "USB", "WIFI", "continue", "", "", "", ""],
    "MPro": ["SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"],
    "MProX": ["SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed", "hotBed", "2Z"],
}

# Features the pro X boards have on board rather than as a module: their
# second extruder parameters are options like a module's, without a page.
ONBOARD_FEATURES = {"MProX": ["2E"]}

# Minimum heights of the parameter views, per board index, in template order.
VIEW_HEIGHTS = {
    1: (5500,), 2: (9500, 8300), 3: (7900, 7200),
    4: (10100, 9000), 5: (10100, 9000), 6: (10100, 9000), 7: (10100, 9000),
}

# One record takes 120 pixels of a view, the instruction text above it 150.
RECORD_HEIGHT = 120
VIEW_TOP = 150


@dataclass(frozen=True)
class Record:
    head: str
    value: object      # a string, or {kind: string} where the kinds differ
    zh: str
    en: str
    kinds: tuple
    modules: tuple = ()     # features (module folders) it serves; () = every board
    optional: bool = False  # switched off with "~" (always so for module records)

    @property
    def switched_off(self):
        return self.optional or bool(self.modules)

    def value_for(self, kind):
        return self.value[kind] if isinstance(self.value, dict) else self.value

    def comment(self, lang):
        return self.zh if lang == "zh" else self.en

    def serves(self, kind, features):
        return kind in self.kinds and (not self.modules or any(m in features for m in self.modules))

    def line(self, kind):
        return ("~" if self.switched_off else "") + self.head + "&" + self.value_for(kind)


def r(head, value, zh, en, kinds=FILAMENT, modules=(), optional=False):
    if isinstance(kinds, str):
        kinds = (kinds,)
    if isinstance(modules, str):
        modules = (modules,)
    return Record(head, value, zh, en, tuple(kinds), tuple(modules), optional)


RECORDS = [
    # Resin process (board R).
    r("M4001 S", "0.05", "层厚（毫米，范围0.01～0.20）", "Layer thickness (mm, range 0.01 to 0.20)", DLP),
    r("M4002 S", "8.0", "普通层曝光时间（秒，范围1.0～30.0）", "Exposure time of a normal layer (s, range 1.0 to 30.0)", DLP),
    r("M4003 I", "6", "底层层数（层，范围1～20）", "Number of bottom layers (layers, range 1 to 20)", DLP),
    r("M4004 S", "45.0", "底层曝光时间（秒，范围10.0～120.0）", "Exposure time of a bottom layer (s, range 10.0 to 120.0)", DLP),
    r("M4005 S", "1.0", "平台下降到位后、曝光前的静置时间（秒，范围0.0～10.0）",
      "Rest after the platform comes down, before exposure (s, range 0.0 to 10.0)", DLP),
    r("M4010 S", "5.0", "每层曝光后平台抬升距离（毫米，范围1.0～15.0）",
      "Platform lift after each layer (mm, range 1.0 to 15.0)", DLP),
    r("M4011 S", "120.0", "平台抬升速度（毫米/分钟，范围30～600）", "Lift speed (mm/min, range 30 to 600)", DLP),
    r("M4012 S", "150.0", "平台回落速度（毫米/分钟，范围30～600）", "Speed of the way back down (mm/min, range 30 to 600)", DLP),
    r("M4013 S", "7.0", "底层抬升距离（毫米，范围1.0～15.0）", "Lift of the bottom layers (mm, range 1.0 to 15.0)", DLP),
    r("M4014 S", "60.0", "底层抬升速度（毫米/分钟，范围30～300）", "Lift speed of the bottom layers (mm/min, range 30 to 300)", DLP),

    # Kinematics and travel.
    r("M4100 T", "0", "机型（T为类型号：0 XYZ，1 HBOT，2 Ultimaker，3 CoreXY）",
      "Machine kind (T is a type number: 0 XYZ, 1 HBOT, 2 Ultimaker, 3 CoreXY)", XYZ),
    r("M4100 T", "5", "机型（T为类型号：4 Delta，5 Kossel）",
      "Machine kind (T is a type number: 4 Delta, 5 Kossel)", DELTA),
    r("M4101 S", "220.0", "X轴行程（毫米，范围50～1000）", "X travel (mm, range 50 to 1000)", XYZ),
    r("M4102 S", "220.0", "Y轴行程（毫米，范围50～1000）", "Y travel (mm, range 50 to 1000)", XYZ),
    r("M4103 S", "250.0", "Z轴行程（毫米，范围50～1000）", "Z travel (mm, range 50 to 1000)", XYZ),
    r("M4103 S", "150.0", "Z轴行程，即最大打印高度（毫米，范围50～400）",
      "Z travel, the greatest print height (mm, range 50 to 400)", DLP),
    r("M4120 S", "217.00", "斜拉杆长度，球头中心到球头中心（毫米，范围150～500）",
      "Diagonal rod length, joint centre to joint centre (mm, range 150 to 500)", DELTA),
    r("M4121 S", "105.00", "Delta半径：喷头在中心时滑车到喷头的水平距离（毫米，范围60～300）",
      "Delta radius: carriage to nozzle, nozzle at the centre (mm, range 60 to 300)", DELTA),
    r("M4122 S", "300.00", "归零后喷头到平台的高度（毫米，范围100～1000）",
      "Nozzle height above the bed after homing (mm, range 100 to 1000)", DELTA),
    r("M4123 S", "85.00", "可打印半径（毫米，范围50～250）", "Printable radius (mm, range 50 to 250)", DELTA),
    r("M4124 I", "160", "每秒运动分段数（段/秒，范围50～400）", "Motion segments per second (segments/s, range 50 to 400)", DELTA),
    r("M4125 S", "0.00", "A塔（X）角度修正（度，范围-5.00～5.00）", "Angle correction of tower A (X) (degrees, range -5.00 to 5.00)", DELTA),
    r("M4126 S", "0.00", "B塔（Y）角度修正（度，范围-5.00～5.00）", "Angle correction of tower B (Y) (degrees, range -5.00 to 5.00)", DELTA),
    r("M4127 S", "0.00", "C塔（Z）角度修正（度，范围-5.00～5.00）", "Angle correction of tower C (Z) (degrees, range -5.00 to 5.00)", DELTA),
    r("M4130 S", "0.00", "A塔限位开关修正（毫米，范围-5.00～0.00）", "End-stop adjustment of tower A (mm, range -5.00 to 0.00)", DELTA),
    r("M4131 S", "0.00", "B塔限位开关修正（毫米，范围-5.00～0.00）", "End-stop adjustment of tower B (mm, range -5.00 to 0.00)", DELTA),
    r("M4132 S", "0.00", "C塔限位开关修正（毫米，范围-5.00～0.00）", "End-stop adjustment of tower C (mm, range -5.00 to 0.00)", DELTA),

    # Motors.
    r("M4201 S", "80.0", "X轴每毫米步数（步/毫米，范围5～2000）", "X steps per mm (steps/mm, range 5 to 2000)", XYZ),
    r("M4202 S", "80.0", "Y轴每毫米步数（步/毫米，范围5～2000）", "Y steps per mm (steps/mm, range 5 to 2000)", XYZ),
    r("M4203 S", "400.0", "Z轴每毫米步数（步/毫米，范围5～6400）", "Z steps per mm (steps/mm, range 5 to 6400)", XYZ),
    r("M4201 S", "80.0", "A塔（X）每毫米步数（步/毫米，范围5～2000）", "Tower A (X) steps per mm (steps/mm, range 5 to 2000)", DELTA),
    r("M4202 S", "80.0", "B塔（Y）每毫米步数（步/毫米，范围5～2000）", "Tower B (Y) steps per mm (steps/mm, range 5 to 2000)", DELTA),
    r("M4203 S", "80.0", "C塔（Z）每毫米步数（步/毫米，范围5～2000）", "Tower C (Z) steps per mm (steps/mm, range 5 to 2000)", DELTA),
    r("M4203 S", "400.0", "Z轴每毫米步数（步/毫米，范围100～6400）", "Z steps per mm (steps/mm, range 100 to 6400)", DLP),
    r("M4204 S", "93.0", "挤出机每毫米步数（步/毫米，范围5～2000）", "Extruder steps per mm (steps/mm, range 5 to 2000)"),
    r("M4211 I", "0", "X电机方向（0正向，1反向）", "X motor direction (0 normal, 1 reversed)", XYZ),
    r("M4212 I", "0", "Y电机方向（0正向，1反向）", "Y motor direction (0 normal, 1 reversed)", XYZ),
    r("M4213 I", "0", "Z电机方向（0正向，1反向）", "Z motor direction (0 normal, 1 reversed)", (XYZ, DLP)),
    r("M4211 I", "0", "A塔（X）电机方向（0正向，1反向）", "Tower A (X) motor direction (0 normal, 1 reversed)", DELTA),
    r("M4212 I", "0", "B塔（Y）电机方向（0正向，1反向）", "Tower B (Y) motor direction (0 normal, 1 reversed)", DELTA),
    r("M4213 I", "0", "C塔（Z）电机方向（0正向，1反向）", "Tower C (Z) motor direction (0 normal, 1 reversed)", DELTA),
    r("M4214 I", "0", "挤出机电机方向（0正向，1反向）", "Extruder motor direction (0 normal, 1 reversed)"),
    r("M4231 I", "800", "X电机驱动电流（毫安，范围200～2000）", "X driver current (mA, range 200 to 2000)", XYZ),
    r("M4232 I", "800", "Y电机驱动电流（毫安，范围200～2000）", "Y driver current (mA, range 200 to 2000)", XYZ),
    r("M4233 I", "800", "Z电机驱动电流（毫安，范围200～2000）", "Z driver current (mA, range 200 to 2000)", XYZ),
    r("M4230 I", "900", "三塔电机驱动电流（毫安，范围200～2000）", "Driver current of the three towers (mA, range 200 to 2000)", DELTA),
    r("M4234 I", "700", "挤出机电机驱动电流（毫安，范围200～2000）", "Extruder driver current (mA, range 200 to 2000)"),
    r("M4220 I", "16", "Z电机驱动细分（1、2、4、8、16或32）", "Microsteps of the Z driver (1, 2, 4, 8, 16 or 32)", DLP),
    r("M4233 I", "800", "Z电机驱动电流（毫安，范围200～2000）", "Current of the Z driver (mA, range 200 to 2000)", DLP),

    # Feed rates, accelerations, jerk.
    r("M4300 S", "300.0", "三塔最大速度（毫米/秒，范围50～1000）", "Greatest speed of the three towers (mm/s, range 50 to 1000)", DELTA),
    r("M4301 S", "300.0", "X轴最大速度（毫米/秒，范围10～1000）", "Greatest X speed (mm/s, range 10 to 1000)", XYZ),
    r("M4302 S", "300.0", "Y轴最大速度（毫米/秒，范围10～1000）", "Greatest Y speed (mm/s, range 10 to 1000)", XYZ),
    r("M4303 S", "10.0", "Z轴最大速度（毫米/秒，范围1～100）", "Greatest Z speed (mm/s, range 1 to 100)", XYZ),
    r("M4303 S", "10.0", "Z轴最大速度（毫米/秒，范围1～20）", "Greatest Z speed (mm/s, range 1 to 20)", DLP),
    r("M4304 S", "60.0", "挤出机最大速度（毫米/秒，范围5～200）", "Greatest extruder speed (mm/s, range 5 to 200)"),
    r("M4310 S", {XYZ: "1000.0", DELTA: "3000.0"}, "打印加速度（毫米/秒²，范围100～10000）",
      "Printing acceleration (mm/s^2, range 100 to 10000)"),
    r("M4311 S", {XYZ: "1500.0", DELTA: "3000.0"}, "空移加速度（毫米/秒²，范围100～10000）",
      "Travel acceleration (mm/s^2, range 100 to 10000)"),
    r("M4313 S", "50.0", "Z轴加速度（毫米/秒²，范围10～500）", "Z acceleration (mm/s^2, range 10 to 500)", DLP),
    r("M4320 S", "10.0", "起步速度（Jerk），XY平面（毫米/秒，范围1～30）",
      "Jerk in the XY plane (mm/s, range 1 to 30)", XYZ),
    r("M4320 S", "20.0", "起步速度（Jerk），所有轴（毫米/秒，范围1～30）", "Jerk of all axes (mm/s, range 1 to 30)", DELTA),
    r("M4321 S", "5.0", "挤出机起步速度（Jerk）（毫米/秒，范围1～30）", "Extruder jerk (mm/s, range 1 to 30)", XYZ),

    # Homing and end-stops.
    r("M4401 I", "0", "X轴归零方向（0向最小端，1向最大端）", "X homing direction (0 to the min end, 1 to the max end)", XYZ),
    r("M4402 I", "0", "Y轴归零方向（0向最小端，1向最大端）", "Y homing direction (0 to the min end, 1 to the max end)", XYZ),
    r("M4403 I", "0", "Z轴归零方向（0向最小端，1向最大端）", "Z homing direction (0 to the min end, 1 to the max end)", XYZ),
    r("M4403 I", "0", "Z轴归零方向（0向料槽，1向顶部）", "Z homing direction (0 down to the vat, 1 up to the top)", DLP),
    r("M4410 S", "3000.0", "X、Y轴归零速度（毫米/分钟，范围600～6000）", "X and Y homing speed (mm/min, range 600 to 6000)", XYZ),
    r("M4410 S", "3000.0", "三塔向上归零的速度（毫米/分钟，范围600～6000）",
      "Homing speed of the towers, always upwards (mm/min, range 600 to 6000)", DELTA),
    r("M4411 S", "600.0", "Z轴归零速度（毫米/分钟，范围60～1200）", "Z homing speed (mm/min, range 60 to 1200)", XYZ),
    r("M4411 S", "300.0", "Z轴归零快速段速度（毫米/分钟，范围60～1200）", "Z homing speed, fast approach (mm/min, range 60 to 1200)", DLP),
    r("M4412 S", "60.0", "Z轴归零慢速复测速度（毫米/分钟，范围10～300）", "Z homing speed, slow second touch (mm/min, range 10 to 300)", DLP),
    r("M4420 I", "1", "限位开关触发电平（0触发时为低，1触发时为高）",
      "End-stop trigger level (0 low when pressed, 1 high when pressed)", (XYZ, DELTA, DLP)),

    # Thermistors, temperature limits, PID.
    r("M4501 T", "1", "喷头热敏电阻（T为类型号：1 100K NTC B3950，2 100K NTC B4267，3 PT100放大板，4 K型热电偶放大板）",
      "Hotend sensor (T is a type number: 1 100k NTC B3950, 2 100k NTC B4267, 3 PT100 amplifier, 4 K thermocouple amplifier)"),
    r("M4502 T", "1", "热床热敏电阻（T为类型号：1 100K NTC B3950，2 100K NTC B4267）",
      "Bed sensor (T is a type number: 1 100k NTC B3950, 2 100k NTC B4267)"),
    r("M4510 I", "275", "喷头最高温度（摄氏度，范围200～300）", "Highest hotend temperature (deg C, range 200 to 300)"),
    r("M4511 I", "120", "热床最高温度（摄氏度，范围60～150）", "Highest bed temperature (deg C, range 60 to 150)"),
    r("M4512 I", "170", "允许挤出的最低温度，防止冷挤出（摄氏度，范围150～200）",
      "Lowest temperature that allows extrusion (deg C, range 150 to 200)"),
    r("M4520 S", "22.20", "喷头PID比例系数P（范围1.00～100.00）", "Hotend PID proportional term P (range 1.00 to 100.00)"),
    r("M4521 S", "1.08", "喷头PID积分系数I（范围0.10～10.00）", "Hotend PID integral term I (range 0.10 to 10.00)"),
    r("M4522 S", "114.00", "喷头PID微分系数D（范围10.00～500.00）", "Hotend PID derivative term D (range 10.00 to 500.00)"),

    # Fans, UV light, light-engine image.
    r("M4601 I", "255", "模型风扇最大转速（PWM，范围0～255）", "Greatest part-cooling fan speed (PWM, range 0 to 255)", FILAMENT),
    r("M4601 I", "255", "光源散热风扇转速（PWM，范围0～255）", "Light-source cooling fan speed (PWM, range 0 to 255)", DLP),
    r("M4650 I", "80", "UV LED光源功率（百分比，范围10～100）", "UV LED power (percent, range 10 to 100)", DLP),
    r("M4651 I", "5", "UV LED预热时间（秒，范围0～60）", "UV LED warm-up time (s, range 0 to 60)", DLP),
    r("M4652 I", "60", "光源过温保护温度（摄氏度，范围40～80）", "Light-source over-temperature cut-off (deg C, range 40 to 80)", DLP),
    r("M4660 I", "1920", "光机图像宽度（像素，范围640～3840）", "Light-engine image width (pixels, range 640 to 3840)", DLP),
    r("M4661 I", "1080", "光机图像高度（像素，范围480～2160）", "Light-engine image height (pixels, range 480 to 2160)", DLP),
    r("M4662 S", "62.50", "投影到料槽底面的横向像素尺寸（微米，范围20.00～200.00）", "Projected pixel size across (micrometres, range 20.00 to 200.00)", DLP),
    r("M4663 S", "62.50", "投影到料槽底面的纵向像素尺寸（微米，范围20.00～200.00）", "Projected pixel size down (micrometres, range 20.00 to 200.00)", DLP),
    r("M4664 I", "0", "图像镜像（0不镜像，1左右，2上下，3两者）", "Image mirroring (0 none, 1 left-right, 2 top-bottom, 3 both)", DLP),

    # Levelling probe and filament runout sensor: only with the sensor fitted.
    r("M4701 T", {XYZ: "1", DELTA: "3"}, "调平探头（T为类型号：1 接近开关，2 舵机探针，3 喷嘴压力感应）",
      "Levelling probe (T is a type number: 1 proximity switch, 2 servo pin probe, 3 nozzle pressure sensor)",
      optional=True),
    r("M4702 S", {XYZ: "-30.0", DELTA: "0.0"}, "探头相对喷嘴的X偏移（毫米，范围-100.0～100.0）",
      "Probe X offset from the nozzle (mm, range -100.0 to 100.0)", optional=True),
    r("M4703 S", {XYZ: "-10.0", DELTA: "0.0"}, "探头相对喷嘴的Y偏移（毫米，范围-100.0～100.0）",
      "Probe Y offset from the nozzle (mm, range -100.0 to 100.0)", optional=True),
    r("M4704 S", {XYZ: "-1.50", DELTA: "-0.10"}, "探头触发点相对喷嘴的Z偏移（毫米，范围-5.00～5.00）",
      "Probe Z offset from the nozzle (mm, range -5.00 to 5.00)", optional=True),
    r("M4705 I", {XYZ: "3", DELTA: "4"}, "每边调平点数（点，范围2～7）", "Levelling points per side (points, range 2 to 7)",
      optional=True),
    r("M4751 I", "0", "断料检测信号电平（0断料时为低，1断料时为高）",
      "Filament runout sensor level (0 low when out, 1 high when out)", optional=True),

    # Expansion modules.
    r("M4811 I", "0", "断电续打模块的断电信号（0断电时为低，1断电时为高）",
      "Power-loss signal of the recovery module (0 low on power loss, 1 high)", modules="continue"),
    r("M4812 S", "5.0", "断电后喷头抬升高度（毫米，范围0.0～10.0）",
      "Nozzle lift after a power loss (mm, range 0.0 to 10.0)", modules="continue"),
    r("M4813 I", "0", "来电后续打方式（0屏幕询问，1自动续打）",
      "Resume after power returns (0 ask on the screen, 1 resume at once)", modules=("continue", "Minicontinue")),
    r("M4815 I", "0", "Mini断电续打模块的断电信号（0断电时为低，1断电时为高）",
      "Power-loss signal of the mini module (0 low on power loss, 1 high)", modules="Minicontinue"),
    r("M4816 I", "40", "Mini模块断电后维持主板供电的时间（毫秒，范围10～200）",
      "Time the mini module keeps the board powered (ms, range 10 to 200)", modules="Minicontinue"),
    r("M4821 I", "2", "挤出机数量（个，范围1～2）", "Number of extruders (range 1 to 2)", modules="2E"),
    r("M4822 S", "93.0", "第二挤出机每毫米步数（步/毫米，范围5～2000）",
      "Second extruder steps per mm (steps/mm, range 5 to 2000)", modules="2E"),
    r("M4823 S", "18.0", "第二喷嘴X偏移（毫米，范围-50.0～50.0）", "Second nozzle X offset (mm, range -50.0 to 50.0)", modules="2E"),
    r("M4824 S", "0.0", "第二喷嘴Y偏移（毫米，范围-50.0～50.0）", "Second nozzle Y offset (mm, range -50.0 to 50.0)", modules="2E"),
    r("M4831 T", "0", "三进一出工作方式（T为类型号：0 换色，一次一种料；1 混色）",
      "3 in 1 out mode (T is a type number: 0 change, one filament at a time; 1 mix)", modules="3in1out"),
    r("M4832 S", "75.0", "换料时的回抽长度（毫米，范围0.0～150.0）",
      "Retraction when the filament changes (mm, range 0.0 to 150.0)", modules="3in1out"),
    r("M4841 T", "1", "热床输出方式（T为类型号：1 外接大功率MOS模块，2 固态继电器驱动交流热床）",
      "Bed output (T is a type number: 1 external power MOSFET module, 2 solid-state relay, AC bed)", modules="hotBed"),
    r("M4842 I", "300", "热床升温监测时间，超时未升温即报警（秒，范围60～900）",
      "Bed heat-up watch: alarm when it has not warmed by then (s, range 60 to 900)", modules="hotBed"),
    r("M4851 T", "2", "DRV-EXT接口所接的轴（T为类型号：0 X，1 Y，2 Z，3 挤出机）",
      "Axis on the DRV-EXT header (T is a type number: 0 X, 1 Y, 2 Z, 3 extruder)", FILAMENT, "externalDrive"),
    r("M4851 T", "2", "DRV-EXT接口所接的轴（T为类型号：2 Z，本主板只有Z轴）",
      "Axis on the DRV-EXT header (T is a type number: 2 Z, the only axis of this board)", DLP, "externalDrive"),
    r("M4852 I", "5", "外接驱动器脉冲宽度（微秒，范围2～20）",
      "Step pulse width for external drivers (microseconds, range 2 to 20)", (DLP,) + FILAMENT, "externalDrive"),
    r("M4853 I", "0", "外接驱动器使能电平（0低电平使能，1高电平使能）",
      "Enable level of external drivers (0 low enables, 1 high enables)", (DLP,) + FILAMENT, "externalDrive"),
    r("M4861 I", "0", "Z2电机相对Z电机的方向（0相同，1相反）",
      "Z2 motor direction against the Z motor (0 same, 1 reversed)", XYZ, "2Z"),
    r("M4862 I", "1", "Z2限位开关（0无，Z2跟随Z；1有，归零时自动调平龙门）",
      "Z2 end-stop (0 none, Z2 follows Z; 1 fitted, homing squares the gantry)", XYZ, "2Z"),
    r("M4863 S", "0.00", "Z2限位开关相对Z的偏移（毫米，范围-2.00～2.00）",
      "Z2 end-stop offset against Z (mm, range -2.00 to 2.00)", XYZ, "2Z"),
    r("M4871 T", "1", "WIFI工作方式（T为类型号：0 接入已有网络，1 主板自建热点）",
      "WIFI mode (T is a type number: 0 join your network, 1 the board opens its own)",
      (DLP,) + FILAMENT, "WIFI"),
    r("M4872 T", "VorLa", "WIFI网络名称（T为名称文字，最多31个字母或数字）",
      "WIFI network name (T is the name as text, up to 31 letters or digits)", (DLP,) + FILAMENT, "WIFI"),
    r("M4873 T", "vorla1234", "WIFI密码（T为密码文字，8～63个字符）",
      "WIFI password (T is the password as text, 8 to 63 characters)", (DLP,) + FILAMENT, "WIFI"),
    r("M4881 T", "1", "读卡位置（T为类型号：0 主板卡槽，1 SD卡外接模块）",
      "SD card reader (T is a type number: 0 slot on the board, 1 external SD module)", FILAMENT, "SD"),
    r("M4882 I", "0", "外接卡槽读卡速度（0全速，1半速，排线长于20厘米时用）",
      "External slot speed (0 full, 1 half, for a cable longer than 20 cm)", FILAMENT, "SD"),
    r("M4885 I", "1", "插入U盘后打开文件列表（0否，1是）",
      "Open the file list when a USB stick is plugged in (0 no, 1 yes)", FILAMENT, "USB"),

    # Always last: the board shows and exports it as its head alone.
    r("M4999", "", "保存以上参数并重启主板（无需数值，须为最后一条）",
      "Store the parameters above and restart the board (no value, must stay last)", (DLP,) + FILAMENT),
]


def board_modules(board):
    """Module folders of the board's module list, each once, in list order."""
    return [m for m in dict.fromkeys(MODULE_CHOICES[board.group]) if m]


def board_features(board):
    return board_modules(board) + ONBOARD_FEATURES.get(board.group, [])


def board_kinds(board):
    return (DLP,) if board.group == "R" else FILAMENT


def template_records(board, kind):
    features = board_features(board)
    return [rec for rec in RECORDS if rec.serves(kind, features)]


def templates(board):
    """(kind, template path under the language root, view height) per view."""
    return [(kind, board.folder + "/setting/" + TEMPLATE_FILES[kind], height)
            for kind, height in zip(board_kinds(board), VIEW_HEIGHTS[board.index])]


def max_records(view_height):
    return (view_height - VIEW_TOP) // RECORD_HEIGHT


MACHINES = {
    DLP: {"zh": "DLP光固化机型", "en": "DLP resin machines"},
    XYZ: {"zh": "XYZ、HBOT、Ultimaker、CoreXY机型", "en": "XYZ, HBOT, Ultimaker and CoreXY machines"},
    DELTA: {"zh": "Delta、Kossel机型", "en": "Delta and Kossel machines"},
}

HEADER = {
    "zh": [";{board} 机器参数模板：{machines}",
           ";每条参数上方一行为其说明；Mxxx Ixxx为整数（十进制或0x开头的十六进制），Mxxx Sxxx为浮点数，Mxxx Txxx见说明",
           ";以~开头的参数为可选项（模块或传感器），在客户端中勾选后生效"],
    "en": [";{board} machine parameter template: {machines}",
           ";The line above each parameter explains it; Mxxx Ixxx takes an integer (decimal or 0x hex), "
           "Mxxx Sxxx a floating-point number, Mxxx Txxx what its comment says",
           ";Parameters starting with ~ are options (modules or sensors): tick them in the client to switch them on"],
}


def template_text(board, kind, lang):
    lines = [h.format(board=board.name, machines=MACHINES[kind][lang]) for h in HEADER[lang]]
    lines.append("")
    for rec in template_records(board, kind):
        lines.append(";" + rec.comment(lang))
        lines.append(rec.line(kind))
    return "\r\n".join(lines) + "\r\n"


def main():
    for board in treeio.BOARDS:
        for kind, path, height in templates(board):
            count = len(template_records(board, kind))
            if count > max_records(height):
                sys.exit(f"{path}: {count} records do not fit a view of {height} pixels")
            for lang in treeio.LANGS:
                treeio.write_text(lang, path, template_text(board, kind, lang))
            print(f"{path}: {count} records")


if __name__ == "__main__":
    main()
