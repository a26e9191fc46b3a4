"""Shared facts and file writing for the generators of the sample document tree.

The board facts repeat what the client's board table says (folders, screen
sizes, module folders in list order); the client's consistency test checks
the generated tree against that table, so a drift shows up there.
"""

import os
from dataclasses import dataclass, field

TOOLS_DIR = os.path.dirname(os.path.abspath(__file__))
VORLA_DIR = os.path.join(os.path.dirname(TOOLS_DIR), "vorla")

# Language root folder per language code used in the text tables.
LANGS = {"zh": "chinese", "en": "english"}

ONE_SIZE = ["5.0"]
THREE_SIZES = ["2.8", "3.5", "4.3-5.0"]
FOUR_SIZES = THREE_SIZES + ["7.0-10.1"]

UI_STYLES = ["Tradition", "Colourful", "Blue"]
NOTES_ONLY_SIZE = "7.0-10.1"


@dataclass
class Board:
    index: int
    folder: str
    name: str          # name as the board list shows it
    group: str         # R, M, MLite, MPro, MProX: boards sharing one module list
    sizes: list
    ui_styles: bool    # screen-UI packages come in Tradition / Colourful / Blue
    modules: list      # module folders in list order (the visible entries)
    variant: str = ""  # processor variant of the pro / pro X boards
    extra: dict = field(default_factory=dict)

    @property
    def ui_sizes(self):
        """Sizes that offer screen-UI files (the large screens have notes only)."""
        return [s for s in self.sizes if s != NOTES_ONLY_SIZE]

    @property
    def has_notes_only_size(self):
        return NOTES_ONLY_SIZE in self.sizes


BOARDS = [
    Board(1, "VorLaR", "VorLa R", "R", ONE_SIZE, False, ["WIFI", "externalDrive"]),
    Board(2, "VorLaM", "VorLa M", "M", THREE_SIZES, True,
          ["SD", "USB", "WIFI", "continue", "3in1out", "2E", "hotBed", "externalDrive"]),
    Board(3, "VorLaMlite", "VorLa M lite", "MLite", THREE_SIZES, True,
          ["SD", "USB", "WIFI", "continue"]),
    Board(4, "VorLaMpro407", "VorLa M pro(407)", "MPro", FOUR_SIZES, False,
          ["SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"], "407"),
    Board(5, "VorLaMpro446", "VorLa M pro(446)", "MPro", FOUR_SIZES, False,
          ["SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"], "446"),
    Board(6, "VorLaMproX407", "VorLa M pro X(407)", "MProX", FOUR_SIZES, False,
          ["SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed"], "407"),
    Board(7, "VorLaMproX446", "VorLa M pro X(446)", "MProX", FOUR_SIZES, False,
          ["SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed"], "446"),
]

# Screen names as the firmware and screen-UI lists show them.
SIZE_NAMES = {
    "zh": {"5.0": "5.0英寸屏幕", "2.8": "2.8英寸屏幕", "3.5": "3.5英寸屏幕",
           "4.3-5.0": "4.3-5.0英寸屏幕", "7.0-10.1": "7.0-10.1英寸屏幕"},
    "en": {"5.0": "5-inch screen", "2.8": "2.8-inch screen", "3.5": "3.5-inch screen",
           "4.3-5.0": "4.3-5.0-inch screen", "7.0-10.1": "7.0-10.1-inch screen"},
}

# Side-bar and top-bar button captions as the client shows them.
BUTTONS = {
    "zh": {"board": "沃拉主控", "language": "语言", "intro": "主控介绍",
           "params": "参数设置", "firmware": "主控固件", "ui": "主控界面",
           "modules": "相关模块", "problems": "问题案列", "update": "更新",
           "website": "官网", "cloud": "沃拉云", "shop": "购买链接", "search": "搜索..."},
    "en": {"board": "VorLa Controller", "language": "language", "intro": "Introduction",
           "params": "Machine Parameters", "firmware": "Firmware", "ui": "Screen UI",
           "modules": "Expansion Module", "problems": "Problem Cases", "update": "Update",
           "website": "Website", "cloud": "VorLaCloud", "shop": "Store", "search": "search..."},
}


def board(folder):
    return next(b for b in BOARDS if b.folder == folder)


def lang_root(lang):
    return os.path.join(VORLA_DIR, LANGS[lang])


_written = []


def write_text(lang, relpath, text):
    """Write a UTF-8 file (no byte-order mark, "\\n" line ends) under a language root.

    Leaves an unchanged file alone so regenerating does not touch the tree."""
    path = os.path.join(lang_root(lang), relpath)
    data = text.encode("utf-8")
    _written.append(path)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def written_count():
    return len(_written)
