#!/usr/bin/env python3
"""Check the sample document tree: every relative link of every HTML page and
style sheet resolves to a file, no page links outside the tree or by absolute
path, and the Chinese and English roots hold the same files.

    python3 data/tools/checklinks.py [ROOT]

ROOT defaults to data/vorla beside this script. Prints each fault and exits
with 1 if there is any.
"""

import os
import re
import sys
from html.parser import HTMLParser
from urllib.parse import unquote, urlsplit

VORLA_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "vorla")
LANG_DIRS = ("chinese", "english")
LINK_ATTRS = {"href", "src", "poster", "data"}
CSS_URL = re.compile(r"""url\(\s*['"]?([^'")]+)['"]?\s*\)""")


class LinkCollector(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.links = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if value is None:
                continue
            if name in LINK_ATTRS:
                self.links.append(value)
            elif name == "srcset":
                self.links += [part.split()[0] for part in value.split(",") if part.strip()]
            elif name == "style":
                self.links += CSS_URL.findall(value)

    def handle_data(self, data):
        # inline <style> blocks
        if "url(" in data:
            self.links += CSS_URL.findall(data)


def links_of(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if path.endswith(".css"):
        return CSS_URL.findall(text)
    collector = LinkCollector()
    collector.feed(text)
    return collector.links


def check_link(page, link, root):
    """A fault description, or None when the link is fine."""
    parts = urlsplit(link)
    if parts.scheme in ("http", "https", "mailto", "data") or link.startswith("#"):
        return None
    if parts.scheme or link.startswith("/") or link.startswith("\\"):
        return "absolute link %r" % link
    target = os.path.normpath(os.path.join(os.path.dirname(page), unquote(parts.path)))
    if os.path.commonpath([target, root]) != root:
        return "link %r leaves the language root" % link
    if not os.path.isfile(target):
        return "missing %r" % link
    return None


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def main(argv):
    vorla = os.path.abspath(argv[1]) if len(argv) > 1 else VORLA_DIR
    faults = []
    pages = 0
    for lang in LANG_DIRS:
        root = os.path.join(vorla, lang)
        for rel in sorted(files_under(root)):
            if not rel.endswith((".htm", ".html", ".css")):
                continue
            pages += 1
            path = os.path.join(root, rel)
            for link in links_of(path):
                fault = check_link(path, link, root)
                if fault:
                    faults.append("%s/%s: %s" % (lang, rel, fault))
    trees = [files_under(os.path.join(vorla, lang)) for lang in LANG_DIRS]
    for lang, own, other in ((LANG_DIRS[0], trees[0], trees[1]), (LANG_DIRS[1], trees[1], trees[0])):
        for rel in sorted(own - other):
            faults.append("%s/%s: no counterpart in the other language" % (lang, rel))
    for fault in faults:
        print(fault)
    print("%d pages and style sheets checked, %d faults" % (pages, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
