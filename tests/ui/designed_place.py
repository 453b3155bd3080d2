#!/usr/bin/env python3
"""Prints the centre of a control, in logical pixels from the window's client origin, from its
designed place: the sheet's list (external/form2_sheet.h, internal/form5_sheet.h) for boxes and
buttons, the window's source for its frames and the launcher's buttons.

usage: designed_place.py SOURCE_DIR WINDOW CONTROL     (e.g. Form2 齿数)
"""
import os
import re
import sys

SOURCES = {"Form1": ("ui/form1.cpp", None), "Form2": ("ui/form2.cpp", "external/form2_sheet.h"),
           "Form5": ("ui/form5.cpp", "internal/form5_sheet.h")}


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
        row = r'(?:BOX|BUTTON)\((\S+?),\s+(?:\w+,\s+"[^"]*",\s+)?"(\w+)",\s+(\d+),\s+(\d+),\s+(\d+),\s+(\d+),'
        for name, container, *box in re.findall(row, table):
            found[name] = (container, *map(int, box))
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
