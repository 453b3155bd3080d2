#!/usr/bin/env python3
"""Prints the centre of a control, in logical pixels from the window's client origin, from its
designed place: the sheet's tables (external/external_sheet_table.h, internal/internal_sheet_table.h) for its frames,
boxes, labels and buttons, the window's source for the launcher's buttons.

usage: designed_place.py SOURCE_DIR WINDOW CONTROL     (e.g. Form2 齿数)
"""
import os
import re
import sys

SOURCES = {"Form1": ("ui/launcher/launcher_window.cpp", None),
           "Form2": ("ui/sheets/external_gear_sheet.cpp", "external/external_sheet_table.h"),
           "Form5": ("ui/sheets/internal_gear_sheet.cpp", "internal/internal_sheet_table.h")}


def pixels(twips):
    return (twips + 7) // 15


def places(root, window):
    window_source, sheet_list = SOURCES[window]
    found = {}  # name -> (container, left, top, width, height)
    with open(os.path.join(root, window_source), encoding="utf-8") as f:
        code = f.read()
    # A sheet's designed controls stand in content(), which lies at the client origin.
    variables = {"this": window, "content()": window}
    pattern = r'(?:QGroupBox\* (\w+) = )?add(?:Frame|Button|Label)\(([\w()]+), "([^"]+)",(?: [^,]+,)? \{(\d+), (\d+), (\d+), (\d+)\}'
    for var, parent, name, *box in re.findall(pattern, code):
        found[name] = (variables[parent], *map(int, box))
        if var:
            variables[var] = name
    # 齿轮副, made beside 校核 by its link, not from the sheet's list.
    for parent, *box in re.findall(r'addPairLink\(this, c, ([\w()]+), \{(\d+), (\d+), (\d+), (\d+)\}', code):
        found["齿轮副"] = (variables[parent], *map(int, box))
    if sheet_list:
        with open(os.path.join(root, sheet_list), encoding="utf-8") as f:
            table = f.read()
        place = r"\.place = \{(\d+), (\d+), (\d+), (\d+)\}"
        for row in re.split(r"(?=\{\.(?:box|button|frame) = )", table)[1:]:
            kind, name = re.match(r"\{\.(box|button|frame) = (\S+?),", row).groups()
            container = re.search(r"\.parent = (\w+)" if kind == "frame" else r"\.frame = (\w+)", row).group(1)
            found[name] = (container, *map(int, re.search(place, row).groups()))
            label = re.search(r'\.label = \{"([^"]+)", \{(\d+), (\d+), (\d+), (\d+)\}', row)
            if label:
                found[label.group(1)] = (container, *map(int, label.groups()[1:]))
    return found


def main():
    root, window, control = sys.argv[1:4]
    found = places(root, window)
    x = y = 0
    name = control
    container, left, top, width, height = found[name]
    cx, cy = pixels(left) + pixels(width) // 2, pixels(top) + pixels(height) // 2
    while container != window:
        container, left, top, _, _ = found[container]
        cx += pixels(left)
        cy += pixels(top)
    print(cx + x, cy + y)


if __name__ == "__main__":
    main()
