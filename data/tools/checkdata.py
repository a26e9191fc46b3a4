#!/usr/bin/env python3
"""Checks the parameter templates and module pages of the sample document tree.

    python3 data/tools/checkdata.py

Reads every template the way the client's template reader does, and checks
that it yields records with one comment line each, that they fit the view,
that the Chinese and English templates carry the same parameter lines, and
that the files are what the generators write now. Checks that every module
folder of the client's board table has a page in both languages, that every
link and picture of a page resolves, and that every head a page quotes
stands in that board's templates. Exits with 1 and lists the faults if any.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from html.parser import HTMLParser

import gentemplates as gt
import genpages_modules as pm
from treeio import BOARDS, LANGS, lang_root

TOOLS = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(os.path.dirname(os.path.dirname(TOOLS)), "app", "boardcatalogue.cpp")
LINE_LIMIT = 128

faults = []


def fault(message):
    faults.append(message)


# ------------------------------------------------------------ template reader

def text_lines(text):
    """Lines as a text-mode stream reads them: "\\n" ends a line, "\\r" is dropped."""
    lines = text.replace("\r", "").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def read_template(text):
    """The client's reader: (texts, values, flags) for the records of a template."""
    lines = text_lines(text)
    texts, values, flags = [], [], []
    pos = 0

    def next_line():
        nonlocal pos
        line = lines[pos] if pos < len(lines) else ""
        pos += 1
        return line

    if not lines:
        return texts, values, flags
    current = next_line()
    block = current
    first = current[:1]
    # The loop is entered only when the first line was not the last; it ends
    # only in the other state, once that state has read the last line.
    running = pos < len(lines)
    while running:
        if first == ";":
            block += "\r\n"
            current = next_line()
            first = current[:1]
            if first not in ("M", "~"):
                block += current
                continue
            flags.append("true" if first == "~" else "false")
            if first == "~":
                current = ";" + current[1:]
            texts.append(block)
            block = ""
            split = current.rfind("&")
            texts.append(current[:max(split, 0)])
            values.append(current[split + 1:] if split >= 0 else "")
        else:
            current = next_line()
            block = current
            first = current[:1]
            running = pos < len(lines)
    if values:
        values.pop()
    return texts, values, flags


# ------------------------------------------------------------ templates

VALUE_FORMS = {
    "I": re.compile(r"^(0x[0-9A-Fa-f]+|-?\d+)$"),
    "S": re.compile(r"^-?\d+(\.\d+)?$"),
    "T": re.compile(r"^[A-Za-z0-9_.-]+$"),
}


def read_file(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        fault(f"{path}: {e.strerror}")
        return None
    if data.startswith(b"\xef\xbb\xbf"):
        fault(f"{path}: starts with a byte-order mark")
    if re.search(rb"(?<!\r)\n", data):
        fault(f"{path}: a line ends without \\r\\n")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        fault(f"{path}: not UTF-8")
        return None


def check_template(path, text, height):
    texts, values, flags = read_template(text)
    n = len(flags)
    if n == 0:
        fault(f"{path}: no record")
        return None
    if len(texts) != 2 * n or len(values) != n - 1:
        fault(f"{path}: reader lists out of step")
    if n * gt.RECORD_HEIGHT + gt.VIEW_TOP > height:
        fault(f"{path}: {n} records need {n * gt.RECORD_HEIGHT + gt.VIEW_TOP} pixels, the view has {height}")
    params = [line for line in text_lines(text) if line[:1] in ("M", "~")]
    if len(params) != n:
        fault(f"{path}: {len(params)} parameter lines but {n} records")
    heads = [texts[2 * k + 1] for k in range(n)]
    if len(set(h.lstrip(";") for h in heads)) != n:
        fault(f"{path}: a head appears twice")
    for k in range(n):
        block = texts[2 * k]
        if block.count("\r\n") != 1 or not block.startswith(";"):
            fault(f"{path}: record {k} ({heads[k]}) has not exactly one comment line")
    for line in params:
        if len(line) > LINE_LIMIT:
            fault(f"{path}: parameter line longer than {LINE_LIMIT}: {line}")
        if line.count("&") != 1:
            fault(f"{path}: parameter line without exactly one &: {line}")
    for k, value in enumerate(values):
        match = re.fullmatch(r";?M\d{4} ([IST])", heads[k])
        if not match:
            fault(f"{path}: head {heads[k]!r} is not Mnnnn I, S or T")
        elif not VALUE_FORMS[match.group(1)].match(value):
            fault(f"{path}: {heads[k]} has the value {value!r}")
    if not params[-1].endswith("&"):
        fault(f"{path}: the last record has a value, which the client drops")
    return params, (texts[1::2], values, flags), n


def check_templates():
    counts = []
    for board in BOARDS:
        for kind, path, height in gt.templates(board):
            read = {}
            for lang in LANGS:
                full = os.path.join(lang_root(lang), path)
                text = read_file(full)
                if text is None:
                    continue
                if text != gt.template_text(board, kind, lang):
                    fault(f"{full}: differs from what gentemplates.py writes")
                result = check_template(full, text, height)
                if result:
                    read[lang] = result
            if len(read) == 2:
                if read["zh"][0] != read["en"][0] or read["zh"][1] != read["en"][1]:
                    fault(f"{path}: Chinese and English parameter lines differ")
                counts.append((path, read["zh"][2], height))
    return counts


# ------------------------------------------------------------ module pages

def catalogue_modules():
    """Module folders per board folder, as the client's board table lists them."""
    with open(CATALOGUE, encoding="utf-8") as f:
        source = f.read()
    lists = {name: re.findall(r'"([^"]*)"', body)
             for name, body in re.findall(r"const QStringList (modules\w+) = \{([^}]*)\};", source)}
    boards = {folder: lists["modules" + group]
              for folder, group in re.findall(r'filamentBoard\(\d+, "[^"]*", "[^"]*", "(\w+)", \w+, ModuleSet::(\w+)',
                                              source)}
    if "modulesR" in lists:
        boards["VorLaR"] = lists["modulesR"]
    return boards


class PageParser(HTMLParser):
    VOID = {"meta", "link", "img", "br", "hr", "input", "source", "col", "area", "base", "wbr"}

    def __init__(self):
        super().__init__()
        self.links, self.codes, self.stack, self.errors = [], [], [], []
        self.charset = False
        self.in_code = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and (attrs.get("charset") or "").lower() == "utf-8":
            self.charset = True
        for name in ("href", "src"):
            if attrs.get(name):
                self.links.append(attrs[name])
        if tag == "code":
            self.in_code = True
            self.codes.append("")
        if tag not in self.VOID:
            self.stack.append(tag)

    def handle_endtag(self, tag):
        if tag == "code":
            self.in_code = False
        if not self.stack or self.stack[-1] != tag:
            self.errors.append(f"</{tag}> does not close <{self.stack[-1] if self.stack else ''}>")
        else:
            self.stack.pop()

    def handle_data(self, data):
        if self.in_code:
            self.codes[-1] += data


def check_links(page, links):
    for link in links:
        if re.match(r"^[a-z]+:", link, re.I) or link.startswith(("/", "\\")):
            fault(f"{page}: link {link} is not relative")
            continue
        target = os.path.normpath(os.path.join(os.path.dirname(page), link.split("#")[0]))
        if not os.path.isfile(target):
            fault(f"{page}: link {link} does not resolve")


def template_heads(board):
    """Every form a page may quote: file lines, their heads, and the client's heads."""
    quoted = set()
    for kind, _, _ in gt.templates(board):
        for rec in gt.template_records(board, kind):
            line = rec.line(kind)
            quoted |= {line, line.split("&")[0], (";" if rec.switched_off else "") + rec.head}
    return quoted


def check_page(page, board, quoted):
    with open(page, encoding="utf-8") as f:
        html = f.read()
    parser = PageParser()
    parser.feed(html)
    if not html.startswith("<!DOCTYPE html>"):
        fault(f"{page}: no HTML5 doctype")
    if not parser.charset:
        fault(f"{page}: no utf-8 charset")
    for error in parser.errors + [f"<{t}> left open" for t in parser.stack]:
        fault(f"{page}: {error}")
    check_links(page, parser.links)
    for code in parser.codes:
        if re.match(r"^[~;]?M\d{4}", code) and code not in quoted:
            fault(f"{page}: quotes {code}, which {board.folder}'s templates do not have")


def check_pages():
    catalogue = catalogue_modules()
    count = 0
    for board in BOARDS:
        listed = [m for m in dict.fromkeys(catalogue.get(board.folder, [])) if m]
        if listed != gt.board_modules(board):
            fault(f"{board.folder}: the board table lists the modules {listed}, the generators {gt.board_modules(board)}")
        quoted = template_heads(board)
        for module in listed:
            for lang in LANGS:
                folder = os.path.join(lang_root(lang), board.folder, "model", module)
                page = os.path.join(folder, "info.htm")
                picture = os.path.join(folder, "wiring.svg")
                if not os.path.isfile(page):
                    fault(f"{page}: missing")
                    continue
                check_page(page, board, quoted)
                with open(page, encoding="utf-8") as f:
                    if f.read() != pm.module_page(module, board, lang):
                        fault(f"{page}: differs from what genpages_modules.py writes")
                try:
                    ElementTree.parse(picture)
                except (OSError, ElementTree.ParseError) as e:
                    fault(f"{picture}: {e}")
                count += 1
    return count


def main():
    counts = check_templates()
    pages = check_pages()
    for path, n, height in counts:
        print(f"{path}: {n} records, {n * gt.RECORD_HEIGHT + gt.VIEW_TOP} of {height} pixels")
    print(f"{pages} module pages checked")
    for message in faults:
        print("FAULT: " + message)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
